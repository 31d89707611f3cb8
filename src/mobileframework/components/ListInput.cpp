/*
 * Keeps the chosen item of a list and lets a ListPicker change it. A pick comes back through
 * onListPickerSet(), which stores the item, then updates the text and then raises itemChanged(),
 * so a handler finds both in place. Items and provider pass through DataItems::plain() first,
 * which makes a script's null count as none.
 */
#include "mobileframework/components/ListInput.h"

#include "mobileframework/Layouts.h"
#include "mobileframework/components/DataItems.h"
#include "mobileframework/components/ListPicker.h"

namespace mobileframework {
ListInput::ListInput(QQuickItem* parent)
    : ValueField(parent)
{
    setText(" ");
}

void ListInput::setSelectedItem(const QVariant& item)
{
    const QVariant selected = DataItems::plain(item);
    // The new item is stored even when it equals the former one; only the signal is held back.
    if (!DataItems::same(std::exchange(m_selectedItem, selected), selected))
        emit selectedItemChanged();
}

void ListInput::openPicker()
{
    const QVariant dataProvider = DataItems::plain(m_dataProvider);
    if (!dataProvider.isValid())
        return;
    auto* picker =
        Layouts::create<ListPicker>(nullptr, {{"itemRenderer", QVariant::fromValue(m_itemRenderer)},
                                              {"labelField", m_labelField},
                                              {"fieldToFilter", m_fieldToFilter}});
    picker->setDataProvider(dataProvider);
    picker->setSelectedItem(m_selectedItem);
    connect(picker, &ListPicker::listPickerSet, this, &ListInput::onListPickerSet);
    picker->open(this, true);
}

void ListInput::onListPickerSet(const ListPickerEvent& event)
{
    setSelectedItem(event.selectedItem);
    if (!m_labelField.isEmpty() && m_selectedItem.isValid())
        setText(DataItems::fieldOf(m_selectedItem, m_labelField).value_or(QVariant()).toString());
    emit itemChanged();
}

} // namespace mobileframework

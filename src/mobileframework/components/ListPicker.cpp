/*
 * Keeps a filtered copy of the provider's items together with the selected item and its place in
 * that copy. A new provider, a new filter expression or a model's change of rows leads to
 * refresh(), which reads the items again, applies the search and then looks for the selection
 * anew, as places may have shifted.
 */
#include "mobileframework/components/ListPicker.h"

#include "framework/utils/Strings.h"
#include "mobileframework/components/DataItems.h"

#include <QAbstractItemModel>

namespace mobileframework {
using framework::Strings;

void ListPicker::setDataProvider(const QVariant& dataProvider)
{
    // Otherwise a replaced model would go on refreshing this picker, and its end would clear the
    // new provider.
    if (const auto* former = m_dataProvider.value<QObject*>())
        former->disconnect(this);
    m_dataProvider = dataProvider;
    // A model's items may go while the picker is open.
    if (const auto* model = qobject_cast<QAbstractItemModel*>(dataProvider.value<QObject*>())) {
        connect(model, &QAbstractItemModel::modelReset, this, &ListPicker::refresh);
        connect(model, &QAbstractItemModel::rowsInserted, this, &ListPicker::refresh);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ListPicker::refresh);
        connect(model, &QObject::destroyed, this, [this] {
            // The variant holds a bare pointer, so it is cleared before refresh() could read a
            // model that is gone.
            m_dataProvider.clear();
            refresh();
        });
    }
    refresh();
    emit optionsChanged();
}

void ListPicker::setFilterExpression(const QString& expression)
{
    m_filterExpression = expression;
    refresh();
}

void ListPicker::setSelectedItem(const QVariant& item)
{
    m_selectedItem = DataItems::plain(item);
    locateSelection();
}

QString ListPicker::labelAt(int index) const
{
    // A text such as "Lunch" has no field "label" and so labels itself; an index out of range
    // gives an empty label.
    const QVariant item = m_items.value(index);
    return DataItems::fieldOf(item, m_labelField.isEmpty() ? "label" : m_labelField)
        .value_or(item)
        .toString();
}

void ListPicker::select(int index)
{
    m_selectedItem = m_items.value(index);
    m_selectedIndex = index;
    emit selectionChanged();
}

void ListPicker::raiseOutcome(bool confirmed)
{
    // Index -1, as when the search hides the selection, reports an invalid item.
    if (confirmed)
        emit listPickerSet({ListPickerEvent::LIST_PICKER_SET, m_items.value(m_selectedIndex)});
    else
        emit listPickerCancel({});
}

void ListPicker::refresh()
{
    // Read in full each time, since search() removes items from this list and a wider search must
    // bring them back.
    m_items = DataItems::listOf(m_dataProvider);
    m_searchError.clear();
    if (!Strings::isEmpty(m_filterExpression))
        search();
    emit itemsChanged();
    locateSelection();
}

void ListPicker::search()
{
    if (m_fieldToFilter.isEmpty())
        m_searchError = "Missing filter field!";
    m_items.removeIf([this](const QVariant& item) {
        const std::optional<QVariant> field = DataItems::fieldOf(item, m_fieldToFilter);
        if (!field && m_searchError.isEmpty())
            m_searchError = "Field " + m_fieldToFilter + " not founded!";
        return !field || !Strings::contains(field->toString(), m_filterExpression);
    });
    if (!m_searchError.isEmpty())
        m_items.clear();
}

void ListPicker::locateSelection()
{
    const auto found = std::find_if(m_items.cbegin(), m_items.cend(), [this](const QVariant& item) {
        return DataItems::same(item, m_selectedItem);
    });
    // Of several equal items the first is taken.
    m_selectedIndex = found == m_items.cend() ? -1 : static_cast<int>(found - m_items.cbegin());
    emit selectionChanged();
}

} // namespace mobileframework

#pragma once

#include "mobileframework/components/ValueField.h"
#include "mobileframework/events/ListPickerEvent.h"

#include <QQmlComponent>

namespace mobileframework {

/// One item of a list; a tap opens a ListPicker, whose properties it has. Its text is a blank at first and
/// follows only a pick, and that only with a labelField: to show a stored choice, bind `text` as well.
///
///     ListInput {
///         dataProvider: view.meals; labelField: "description"
///         selectedItem: record.meal; text: record.meal.description
///         onItemChanged: record.meal = selectedItem
///     }
class ListInput : public mobileframework::ValueField {
    Q_OBJECT
    QML_NAMED_ELEMENT(ListInputBase)
    /// Without one a tap does nothing.
    Q_PROPERTY(QVariant dataProvider MEMBER m_dataProvider NOTIFY optionsChanged)
    Q_PROPERTY(QQmlComponent* itemRenderer MEMBER m_itemRenderer NOTIFY optionsChanged)
    Q_PROPERTY(QString labelField MEMBER m_labelField NOTIFY optionsChanged)
    Q_PROPERTY(QString fieldToFilter MEMBER m_fieldToFilter NOTIFY optionsChanged)
    Q_PROPERTY(QVariant selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedItemChanged)
public:
    explicit ListInput(QQuickItem* parent = nullptr);

    QVariant selectedItem() const { return m_selectedItem; }
    void setSelectedItem(const QVariant& item);

    void openPicker() override;

signals:
    /// After every pick, also of the same item.
    void itemChanged();
    void selectedItemChanged();
    void optionsChanged();

protected:
    /// Takes the item, shows it and raises itemChanged().
    virtual void onListPickerSet(const ListPickerEvent& event);

private:
    QVariant m_dataProvider;
    QQmlComponent* m_itemRenderer = nullptr;
    QString m_labelField;
    QString m_fieldToFilter;
    QVariant m_selectedItem;
};

} // namespace mobileframework

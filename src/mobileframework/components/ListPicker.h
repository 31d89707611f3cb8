#pragma once

#include "mobileframework/components/Picker.h"
#include "mobileframework/events/ListPickerEvent.h"

#include <QQmlComponent>

namespace mobileframework {

/// A list from which one item is picked; see DataItems for what items can be. With a fieldToFilter it has a
/// search box, which narrows this list alone and not the collection behind it.
class ListPicker : public mobileframework::Picker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant dataProvider MEMBER m_dataProvider WRITE setDataProvider NOTIFY optionsChanged)
    /// Draws a row, and finds its item as `modelData`. Without it a row is a label.
    Q_PROPERTY(QQmlComponent* itemRenderer MEMBER m_itemRenderer NOTIFY optionsChanged)
    /// The field that labels an item. Without it the label is the item's own text, or its field "label".
    Q_PROPERTY(QString labelField MEMBER m_labelField NOTIFY optionsChanged)
    /// The field that the search looks in, ignoring case and accents. Every item must have it.
    Q_PROPERTY(QString fieldToFilter MEMBER m_fieldToFilter NOTIFY optionsChanged)
    Q_PROPERTY(
        QString filterExpression MEMBER m_filterExpression WRITE setFilterExpression NOTIFY itemsChanged)
    /// The items that pass the search.
    Q_PROPERTY(QVariantList items MEMBER m_items NOTIFY itemsChanged)
    /// Why the search cannot be made, in which case no item passes; else empty.
    Q_PROPERTY(QString searchError MEMBER m_searchError NOTIFY itemsChanged)
    Q_PROPERTY(QVariant selectedItem MEMBER m_selectedItem WRITE setSelectedItem NOTIFY selectionChanged)
    /// The place of the selected item among the items; -1 also while the search hides it.
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectionChanged)
public:
    using Picker::Picker;

    void setDataProvider(const QVariant& dataProvider);
    void setFilterExpression(const QString& expression);
    void setSelectedItem(const QVariant& item);

    Q_INVOKABLE QString labelAt(int index) const;
    Q_INVOKABLE void select(int index);

signals:
    void listPickerSet(const mobileframework::ListPickerEvent& event);
    void listPickerCancel(const mobileframework::ListPickerEvent& event);
    void optionsChanged();
    void itemsChanged();
    void selectionChanged();

protected:
    void raiseOutcome(bool confirmed) override;

private:
    void refresh();
    void search();
    void locateSelection();

    QVariant m_dataProvider;
    QQmlComponent* m_itemRenderer = nullptr;
    QString m_labelField;
    QString m_fieldToFilter;
    QString m_filterExpression;
    QVariantList m_items;
    QString m_searchError;
    QVariant m_selectedItem;
    int m_selectedIndex = -1;
};

} // namespace mobileframework

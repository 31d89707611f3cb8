#pragma once

#include "app/menu/tablet/TabletMenuItem.h"
#include "mobileframework/view/View.h"

namespace app {

/// The tablet's searchable menu of all topics. Its data is the navigator on which they open.
class LeftPanel : public mobileframework::View {
    Q_OBJECT
    QML_ELEMENT
    /// A TabletMenuItem for each topic whose title holds the search text, whatever its case and accents.
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
public:
    explicit LeftPanel(QQuickItem* parent = nullptr);

    QVariantList items() const;
    /// A blank text shows all.
    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void openMenuOption(const app::TabletMenuItem& item) const;

signals:
    void itemsChanged();

private:
    QString m_filterExpression;
};

} // namespace app

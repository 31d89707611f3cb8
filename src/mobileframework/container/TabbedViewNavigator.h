#pragma once

#include "mobileframework/container/ViewNavigator.h"

namespace mobileframework {

class Slot;

/// Shows one of the ViewNavigators declared in it, over a bar with a tab ("tab0", "tab1", ...) for each.
class TabbedViewNavigator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant navigators READ navigators NOTIFY navigatorsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int tabBarHeight READ tabBarHeight CONSTANT)
public:
    explicit TabbedViewNavigator(QQuickItem* parent = nullptr);
    ~TabbedViewNavigator() override;

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    static int tabBarHeight();
    /// Places an item between the pages and the tab bar.
    void setFooter(QQuickItem* footer);

signals:
    void navigatorsChanged();
    void selectedIndexChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QVariant navigators() const { return QVariant::fromValue(m_tabs); }
    ViewNavigator* navigatorAt(int index) const;
    void arrange();

    QList<QObject*> m_tabs;
    int m_selectedIndex = 0;
    Slot* m_footer;
    QQuickItem* m_tabBar = nullptr;
};

} // namespace mobileframework

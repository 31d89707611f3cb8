/*
 * Collects the ViewNavigators added as children, in that order, and keeps the one at
 * m_selectedIndex active. arrange() stacks the tab bar, the footer and the pages from the bottom
 * up. It does nothing until componentComplete() has created the bar.
 */
#include "mobileframework/container/TabbedViewNavigator.h"

#include "mobileframework/Layouts.h"
#include "mobileframework/container/Slot.h"
#include "mobileframework/os/ScreenSize.h"

namespace mobileframework {

TabbedViewNavigator::TabbedViewNavigator(QQuickItem* parent)
    : QQuickItem(parent)
    , m_footer(new Slot(this))
{
    connect(m_footer, &QQuickItem::implicitHeightChanged, this, &TabbedViewNavigator::arrange);
}

TabbedViewNavigator::~TabbedViewNavigator()
{
    // The bar goes before the navigators that it is bound to.
    delete std::exchange(m_tabBar, nullptr);
}

void TabbedViewNavigator::setSelectedIndex(int index)
{
    // An index without a navigator is ignored, so a selection counts only once its navigator has
    // been added.
    if (index == m_selectedIndex || !navigatorAt(index))
        return;
    // The index changes before the old navigator is deactivated, so code that runs during the
    // switch already reads the new one.
    navigatorAt(std::exchange(m_selectedIndex, index))->setActive(false);
    navigatorAt(index)->setActive(true);
    emit selectedIndexChanged();
}

int TabbedViewNavigator::tabBarHeight()
{
    return ScreenSize::toSizeFromLowerDensity(37);
}

void TabbedViewNavigator::setFooter(QQuickItem* footer)
{
    m_footer->setContent(footer);
}

void TabbedViewNavigator::componentComplete()
{
    QQuickItem::componentComplete();
    m_tabBar = Layouts::create("TabBar", this, {{"tabs", QVariant::fromValue(this)}});
    arrange();
}

void TabbedViewNavigator::geometryChange(const QRectF& geometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(geometry, oldGeometry);
    arrange();
}

void TabbedViewNavigator::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemChildAddedChange)
        return;
    if (auto* navigator = qobject_cast<ViewNavigator*>(value.item)) {
        // The size before appending is the new navigator's own index.
        navigator->setActive(m_tabs.size() == m_selectedIndex);
        m_tabs.append(navigator);
        emit navigatorsChanged();
    }
}

ViewNavigator* TabbedViewNavigator::navigatorAt(int index) const
{
    // value() gives null outside the list, and the cast holds because itemChange() appends nothing
    // but ViewNavigators.
    return static_cast<ViewNavigator*>(m_tabs.value(index));
}

void TabbedViewNavigator::arrange()
{
    if (!m_tabBar)
        return;
    m_tabBar->setSize(QSizeF(width(), tabBarHeight()));
    m_tabBar->setY(height() - tabBarHeight());
    // The footer needs its height before its place. In a height of 800 with a bar of 50 and a
    // footer of 30, the bar stands at 750, the footer at 720, and the pages are 720 high.
    m_footer->setSize({width(), m_footer->implicitHeight()});
    m_footer->setY(m_tabBar->y() - m_footer->height());
    for (int index = 0; index < m_tabs.size(); ++index)
        navigatorAt(index)->setSize({width(), qMax(0.0, m_footer->y())});
}

} // namespace mobileframework

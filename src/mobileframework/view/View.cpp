/*
 * Holds what a screen shows around itself and tells of changes, while the navigator, a friend,
 * drives its life through setActive(). Closing goes back through the navigator, which owns the
 * stack.
 */
#include "mobileframework/view/View.h"

namespace mobileframework {

View::View(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

View* View::of(const QQuickItem* item)
{
    // A navigator's children are frames, each the owner of its screen.
    for (; item; item = item->parentItem()) {
        // Climbing stops at the frame, not at the screen, so that items in the action bar find
        // their screen too. With nested navigators the innermost one decides.
        if (qobject_cast<ViewNavigator*>(item->parentItem()))
            return item->findChild<View*>(QString(), Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

void View::setData(const QVariant& data)
{
    m_data = data;
    emit dataChanged();
}

void View::close()
{
    // The pointer is null until a navigator has set it, and then there is nothing to leave.
    if (m_navigator)
        m_navigator->removeView(this);
}

void View::setTitle(const QString& title)
{
    // The exchange stores first and compares after, so handlers read the new value and an equal
    // one stays silent.
    if (std::exchange(m_title, title) != title)
        emit titleChanged();
}

void View::setBusy(bool busy)
{
    if (std::exchange(m_busy, busy) != busy)
        emit busyChanged();
}

void View::setActionBarVisible(bool visible)
{
    if (std::exchange(m_actionBarVisible, visible) != visible)
        emit actionBarVisibleChanged();
}

void View::setNavigationContent(QQuickItem* content)
{
    if (std::exchange(m_navigationContent, content) != content)
        emit navigationContentChanged();
}

void View::setFooter(QQuickItem* footer)
{
    if (std::exchange(m_footer, footer) != footer)
        emit footerChanged();
}

void View::setViewMenuItems(const QList<ViewMenuItem*>& items)
{
    m_viewMenuItems = items;
    emit viewMenuItemsChanged();
}

void View::onBackKeyPressed()
{
    close();
}

void View::setActive(bool active)
{
    // A repeated state must not run the hooks again.
    if (std::exchange(m_active, active) == active)
        return;
    // The hook runs before the signal, so listeners find its work done; isActive() already gives
    // the new state in both.
    if (active)
        viewActivate();
    else
        viewDeactivate();
    emit activeChanged();
}

} // namespace mobileframework

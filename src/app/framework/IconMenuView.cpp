/*
 * Picks the visible entries once, at construction, and pushes the screen of the one that is
 * opened.
 */
#include "app/framework/IconMenuView.h"

namespace app {

IconMenuView::IconMenuView(const QList<ViewItem>& items, QQuickItem* parent)
    : MainView(parent)
{
    for (const ViewItem& item : items) {
        if (item.visible)
            m_items.append(QVariant::fromValue(item));
    }
}

void IconMenuView::open(const QVariant& item)
{
    // A tap that arrives when another screen is already active pushes nothing.
    if (isActive())
        navigator()->pushView(item.value<ViewItem>().classView);
}

} // namespace app

/*
 * Finds the screen whose items are wanted, builds a ViewMenu from them and anchors it to a
 * control. An open menu is closed first, even when the screen then turns out to have no items.
 */
#include "mobileframework/view/Menu.h"

#include "mobileframework/ApplicationWindow.h"
#include "mobileframework/displayobject/PopUp.h"
#include "mobileframework/view/View.h"
#include "mobileframework/view/ViewMenu.h"

namespace mobileframework {

void Menu::open(QQuickItem* button)
{
    close();
    View* view = button ? View::of(button) : ApplicationWindow::current()->navigator()->activeView();
    if (!view || !view->hasViewMenu())
        return;

    const QList<ViewMenuItem*> items = view->viewMenuItems();
    auto* menu = Layouts::create<ViewMenu>(
        nullptr, {{"items", QVariant::fromValue(QList<QObject*>(items.begin(), items.end()))},
                  {"horizontal", button != nullptr}});
    // The menu goes when its screen is covered or popped, as its items are the screen's.
    connect(view, &View::activeChanged, menu, &Dialog::close);
    // With no button given, the anchor is the "menuButton" looked up beneath the screen's parent.
    if (button)
        menu->open(button);
    else
        menu->open(view->parent()->findChild<QQuickItem*>("menuButton"), true);
}

void Menu::close()
{
    if (auto* menu = PopUp::find<ViewMenu>())
        menu->close();
}

} // namespace mobileframework

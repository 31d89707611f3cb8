/*
 * Gives the pane the application's name as its title on construction.
 */
#include "app/menu/tablet/RightPanel.h"

#include "app/Main.h"

namespace app {

RightPanel::RightPanel(QQuickItem* parent)
    : View(parent)
{
    setTitle(Main::getApplicationName());
}

} // namespace app

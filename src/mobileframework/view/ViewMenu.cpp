/*
 * Closes the menu before the item acts, and passes on the menu's owner as the anchor.
 */
#include "mobileframework/view/ViewMenu.h"

namespace mobileframework {

void ViewMenu::choose(ViewMenuItem* item)
{
    close();
    item->trigger(owner());
}

} // namespace mobileframework

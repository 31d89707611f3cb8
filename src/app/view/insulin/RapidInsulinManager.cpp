/*
 * A new row is saved as the base load left it; a stored one steps on first.
 */
#include "app/view/insulin/RapidInsulinManager.h"

namespace app {

void RapidInsulinManager::loadInjection()
{
    InjectionManager::loadInjection();
    if (injection()->isAdded())
        save();
    else
        changeSite();
}

void RapidInsulinManager::keepOtherInsulin(const Injection& stored)
{
    // The date goes with the site, since the long-acting rule counts days from it.
    injection()->setLonginsuline(stored.longinsuline());
    injection()->setLonginsulinedate(stored.longinsulinedate());
}

} // namespace app

/*
 * Catches up on the days since the stored one in a single step, and writes only when the site or
 * day was set anew.
 */
#include "app/view/insulin/LongInsulinManager.h"

#include "framework/utils/Dates.h"
#include "platform/Clock.h"

using framework::Dates;

namespace app {

void LongInsulinManager::loadInjection()
{
    InjectionManager::loadInjection();
    const QDate day = injection()->longInsulineDateAS();
    const QDate today = platform::Clock::today();
    if (!day.isValid())
        setSite(Injection::LONG_INSULINE_SITE1);
    else if (Dates::isBiggerThen(day, today))
        setSite(site().after(Dates::getDaysBetweenDates(day, today)).number);
    else
        return;
    // The day must move with the site, or the next load would count the same days again.
    injection()->setLongInsulineDateAS(today);
    save();
}

void LongInsulinManager::keepOtherInsulin(const Injection& stored)
{
    injection()->setRapidinsuline(stored.rapidinsuline());
}

} // namespace app

/*
 * Brings the stored user into the session and fills the gaps in their settings with defaults.
 * loadUser() does the whole chain, while loadUnit() and loadDateFormat() can also run alone on the
 * user that the session already holds.
 */
#include "app/view/user/UserManager.h"

#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "framework/formatter/DateFormatter.h"
#include "framework/security/SessionManager.h"
#include "mobileframework/view/ErrorView.h"
#include "sqlite/SQLiteManager.h"

#include <cmath>

using framework::DateFormatter;

namespace app {

void UserManager::loadUser()
{
    const auto user = sqlite::SQLiteManager::getSingleEntity<User>();
    // This must come before the two loads at the end, which fetch the user through
    // User::current().
    framework::SessionManager::setUser(user);
    mobileframework::ErrorView::setReportFrom(user->email());
    loadUnit();
    loadDateFormat();
}

void UserManager::loadUnit()
{
    const auto user = User::current();
    const auto [min, max] = objectivesOf(*user);
    user->setMinobjective(min);
    user->setMaxobjective(max);
}

std::pair<double, double> UserManager::objectivesOf(const User& user)
{
    // An upper objective of 0 would make a correction of every glucose.
    const auto isSet = [](double objective) { return std::isfinite(objective) && objective > 0; };
    // Each bound is judged alone: with mmol/L, a minimum of 0 and a maximum of 8.5 give
    // DEFAULT_MIN_MMOLL and 8.5.
    const bool mgdl = user.useMGDLUnit();
    return {isSet(user.minobjective()) ? user.minobjective()
                                       : (mgdl ? Glucose::DEFAULT_MIN_MGDL : Glucose::DEFAULT_MIN_MMOLL),
            isSet(user.maxobjective()) ? user.maxobjective()
                                       : (mgdl ? Glucose::DEFAULT_MAX_MGDL : Glucose::DEFAULT_MAX_MMOLL)};
}

void UserManager::loadDateFormat()
{
    // A code that is out of range, as the back end may send, counts as not set.
    const auto user = User::current();
    if (user->dateFormat().isNull())
        user->setDateFormat(DateFormatter::DEFAULT_DATE_FORMAT);
    if (user->dateSeparator().isNull())
        user->setDateSeparator(DateFormatter::DEFAULT_DATE_SEPARATOR);
    // The formatter is shared by the whole program, so it gets the values only after both defaults
    // are in place.
    DateFormatter::setFormatString(user->dateFormat());
    DateFormatter::setSeparator(user->dateSeparator());
}

} // namespace app

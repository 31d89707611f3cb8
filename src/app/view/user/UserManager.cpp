#include "app/view/user/UserManager.h"

#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "framework/formatter/DateFormatter.h"
#include "framework/security/SessionManager.h"
#include "mobileframework/view/ErrorView.h"
#include "sqlite/SQLiteManager.h"

using framework::DateFormatter;

namespace app {

void UserManager::loadUser()
{
    const auto user = sqlite::SQLiteManager::getSingleEntity<User>();
    framework::SessionManager::setUser(user);
    mobileframework::ErrorView::setReportFrom(user->email());
    loadUnit();
    loadDateFormat();
}

void UserManager::loadUnit()
{
    const auto user = User::current();
    if (user->minobjective() != 0 || user->maxobjective() != 0)
        return;
    user->setMinobjective(user->useMGDLUnit() ? Glucose::DEFAULT_MIN_MGDL : Glucose::DEFAULT_MIN_MMOLL);
    user->setMaxobjective(user->useMGDLUnit() ? Glucose::DEFAULT_MAX_MGDL : Glucose::DEFAULT_MAX_MMOLL);
}

void UserManager::loadDateFormat()
{
    // A code that is out of range, as the back end may send, counts as not set.
    const auto user = User::current();
    if (user->dateFormat().isNull())
        user->setDateFormat(DateFormatter::DEFAULT_DATE_FORMAT);
    if (user->dateSeparator().isNull())
        user->setDateSeparator(DateFormatter::DEFAULT_DATE_SEPARATOR);
    DateFormatter::setFormatString(user->dateFormat());
    DateFormatter::setSeparator(user->dateSeparator());
}

} // namespace app

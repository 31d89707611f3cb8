#include "app/view/login/Syncronizer.h"

#include "app/framework/Errors.h"
#include "app/framework/SyncManager.h"
#include "app/model/User.h"
#include "framework/utils/Dates.h"

using framework::Dates;

namespace app {

bool Syncronizer::isDue(const User& user, const QString& dateField, const QString& dateValue)
{
    const QDate marker = Dates::toDate(User::staticType().field(dateField)->value(user));
    const QDate offered = Dates::toDate(dateValue);
    if (!marker.isValid() || !offered.isValid() || Dates::isBiggerThen(marker, offered))
        return true;
    // The back end's date names a day, and a change later on the day of the last download has the same.
    QDate downloaded;
    showingErrors([&] { downloaded = SyncManager::downloadDayOf(dateField); });
    return !downloaded.isValid() || Dates::isBiggerOrEqualThen(downloaded, offered);
}

} // namespace app

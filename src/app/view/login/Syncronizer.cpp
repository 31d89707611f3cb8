#include "app/view/login/Syncronizer.h"

#include "app/model/User.h"
#include "framework/utils/Dates.h"

using framework::Dates;

namespace app {

bool Syncronizer::isDue(const User& user, const QString& dateField, const QString& dateValue)
{
    const QDate downloaded = Dates::toDate(User::staticType().field(dateField)->value(user));
    const QDate offered = Dates::toDate(dateValue);
    return !downloaded.isValid() || !offered.isValid() || Dates::isBiggerThen(downloaded, offered);
}

} // namespace app

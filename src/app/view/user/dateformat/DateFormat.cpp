/*
 * Edits the codes for date order and separator, shows their effect in an example, and after a save
 * hands them to the shared formatter.
 */
#include "app/view/user/dateformat/DateFormat.h"

#include "app/model/User.h"
#include "app/view/user/UserManager.h"
#include "framework/formatter/DateFormatter.h"
#include "platform/Clock.h"

namespace app {

void DateFormat::readFrom(const User& user)
{
    m_dateformat = user.dateformat();
    m_dateseparator = user.dateseparator();
}

void DateFormat::writeTo(User& user) const
{
    user.setDateformat(m_dateformat);
    user.setDateseparator(m_dateseparator);
}

void DateFormat::applySettings()
{
    UserManager::loadDateFormat();
}

QString DateFormat::example() const
{
    // A temporary user turns the codes into patterns, so the preview touches neither the session
    // user nor the formatter's settings.
    User chosen;
    writeTo(chosen);
    // Unlike today, this day always tells the six orders apart.
    const QDate day(platform::Clock::today().year(), 3, 7);
    return framework::DateFormatter::format(day, chosen.dateFormat(), chosen.dateSeparator());
}

} // namespace app

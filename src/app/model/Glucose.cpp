/*
 * Stamps a new reading with the current moment and converts between its stored ISO texts and Qt's
 * types.
 */
#include "app/model/Glucose.h"

#include "app/model/Lookups.h"
#include "framework/utils/Dates.h"
#include "framework/utils/Times.h"
#include "platform/Clock.h"

namespace app {

Glucose::Glucose()
{
    // Read once, so that date and time belong together; two reads around midnight could pair 23:59
    // with the next day.
    const QDateTime now = platform::Clock::now();
    setDateAS(now.date());
    setTimeAS(now.time());
}

Glucose::Glucose(framework::Blank blank)
    : OwnedEntity(blank)
{
}

QDate Glucose::dateAS() const
{
    return framework::Dates::toDate(date());
}

void Glucose::setDateAS(QDate date)
{
    setDate(framework::Dates::toDateISO(date));
}

QTime Glucose::timeAS() const
{
    return framework::Times::toTime(time());
}

void Glucose::setTimeAS(QTime time)
{
    setTime(framework::Times::toTimeISO(time));
}

std::optional<Meal> Glucose::meal() const
{
    // Nothing until the meals are built; after that, code 0 gives the blank entry.
    return Lookups::meal(mealid());
}

} // namespace app

#include "app/view/glucose/GlucoseManager.h"

#include "app/model/Glucose.h"
#include "framework/security/SessionManager.h"
#include "framework/utils/Dates.h"
#include "platform/Clock.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/parameters/Parameter.h"

using framework::Dates;
using sqlite::SQLiteManager;

namespace app {
namespace {

/// The patient whose readings a full synchronisation brought last.
constexpr char SYNCHRONISED_KEY[] = "synchronisedpatient";

constexpr qint64 TEN_MINUTES = 10LL * 60;

/// When the reading was taken, by the zone's rules. A time of the hour that the clocks repeat in autumn is
/// taken as the earlier of the two, so that such a reading is never younger than it may be.
QDateTime takenAt(const Glucose& reading)
{
    // A missing time would otherwise pass for midnight.
    if (!reading.timeAS().isValid())
        return {};
    const QDateTime taken(reading.dateAS(), reading.timeAS());
    const QDateTime hourEarlier = taken.addSecs(-3600);
    return hourEarlier.date() == taken.date() && hourEarlier.time() == taken.time() ? hourEarlier : taken;
}

/// Seconds from its time to the minute of now; the stored times have no seconds.
qint64 ageOf(const Glucose& reading)
{
    // Not by setting its time, which would take a repeated hour as its first pass.
    QDateTime now = platform::Clock::now();
    now = now.addMSecs(-(now.time().second() * 1000 + now.time().msec()));
    const QDateTime taken = takenAt(reading);
    return taken.isValid() ? taken.secsTo(now) : -1;
}

} // namespace

void GlucoseManager::loadByDates(QDate start, QDate end)
{
    emit queryStarted();
    getEntities(Glucose::staticType(),
                "select rowid, * from main.glucose where date >= ? and date <= ? "
                "order by date desc, time desc, rowid desc",
                {Dates::toDateISO(start), Dates::toDateISO(end)});
}

void GlucoseManager::loadFromLast10Minutes()
{
    std::shared_ptr<Glucose> reading = findFromLast10Minutes();
    if (!reading) {
        reading = std::make_shared<Glucose>();
        reading->markAsAdded();
    }
    setEntity(reading);
    emit loadEntitySucessfull();
}

std::shared_ptr<Glucose> GlucoseManager::latestOfLast10Minutes()
{
    // The stored times are the wall clock's. Those of yesterday and today hold every reading that can be ten
    // minutes old, also across a change of the clocks; a later date is no glucose of now.
    const QDate today = platform::Clock::today();
    const auto rows =
        SQLiteManager::getEntitiesFromSQL(Glucose::staticType(),
                                          "select rowid, * from main.glucose where date >= ? and date <= ? "
                                          "order by date desc, time desc, rowid desc",
                                          {Dates::toDateISO(today.addDays(-1)), Dates::toDateISO(today)});
    std::shared_ptr<Glucose> latest;
    for (const auto& row : rows->source()) {
        auto reading = framework::entityCast<Glucose>(row);
        if (!isOfLast10Minutes(*reading))
            continue;
        if (!latest || takenAt(*latest) < takenAt(*reading))
            latest = reading;
    }
    return latest;
}

std::shared_ptr<Glucose> GlucoseManager::findFromLast10Minutes()
{
    // The glucose of a meal has had its correction, and its row its dose: another meal is a reading of its
    // own. So is one after a correction that was recorded with the reading.
    auto latest = latestOfLast10Minutes();
    return latest && latest->carbohydrates() == 0 && latest->insulineunits() == 0 ? latest : nullptr;
}

bool GlucoseManager::isLaterThanNow(const Glucose& reading)
{
    return takenAt(reading).isValid() && ageOf(reading) < 0;
}

bool GlucoseManager::isOfLast10Minutes(const Glucose& reading)
{
    const qint64 age = ageOf(reading);
    return age >= 0 && age <= TEN_MINUTES;
}

void GlucoseManager::onGetEntitiesCompleted(const sqlite::EntitiesEvent& event)
{
    MobileManager::onGetEntitiesCompleted(event);
    emit queryFinished();
}

void GlucoseManager::onGetEntitiesError(const sqlite::EntitiesEvent& event)
{
    MobileManager::onGetEntitiesError(event);
    emit queryFinished();
}

bool GlucoseManager::isSynchronised()
{
    const int patient = framework::SessionManager::userId();
    return patient != 0 && sqlite::Parameter::getValue(SYNCHRONISED_KEY) == QString::number(patient);
}

void GlucoseManager::noteSynchronised()
{
    sqlite::Parameter::setValue(SYNCHRONISED_KEY, framework::SessionManager::userId());
}

} // namespace app

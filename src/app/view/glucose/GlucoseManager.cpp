#include "app/view/glucose/GlucoseManager.h"

#include "app/model/Glucose.h"
#include "framework/security/SessionManager.h"
#include "framework/utils/Dates.h"
#include "framework/utils/Times.h"
#include "platform/Clock.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/parameters/Parameter.h"

using framework::Dates;
using sqlite::SQLiteManager;

namespace app {
namespace {

/// The patient whose readings a full synchronisation brought last.
constexpr char SYNCHRONISED_KEY[] = "synchronisedpatient";

QString fromLast10Minutes()
{
    const QDateTime now = platform::Clock::now();
    // time() makes null of a missing time, which would otherwise pass for midnight. The glucose of a meal
    // has had its correction, and its row its dose: another meal is a reading of its own.
    const QString sql =
        "select * from (select rowid, * from main.glucose where date <= '%1' "
        "and datetime(date || ' ' || time(time), '+10 minutes') >= '%1 %2' "
        "order by date desc, time desc, rowid desc limit 1) where ifnull(carbohydrates, 0) = 0";
    return sql.arg(Dates::toDateISO(now.date()), framework::Times::toTimeISO(now.time()));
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
    getEntity(Glucose::staticType(), fromLast10Minutes());
}

std::shared_ptr<Glucose> GlucoseManager::findFromLast10Minutes()
{
    return framework::entityCast<Glucose>(
        SQLiteManager::getEntitiesFromSQL(Glucose::staticType(), fromLast10Minutes())->getFirstEntity());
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

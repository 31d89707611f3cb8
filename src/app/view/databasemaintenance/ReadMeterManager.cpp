#include "app/view/databasemaintenance/ReadMeterManager.h"

#include "app/framework/Errors.h"
#include "app/model/Glucose.h"
#include "app/view/databasemaintenance/Documents.h"
#include "app/view/glucose/GlucoseManager.h"
#include "mobileframework/view/Message.h"
#include "sqlite/Connection.h"
#include "sqlite/SQLiteManager.h"

#include <cmath>

using namespace framework;
using mobileframework::Message;
using sqlite::Connection;

namespace app {
namespace {

constexpr char TITLE[] = "databasemaintenance.getmeter.result.title";

/// A test counts for the day after its UTC day. The inner select hides any other column that is named date.
constexpr char TESTS_AFTER_DAY[] = R"(
    select * from (select date(date(test_date / 1000, 'unixepoch'), '+1 day') as date, test_time as time,
                          measurement_value as reading, notes = 'A' as aftermeal, test_date as moment
                   from resultdata)
    where date > coalesce(?, '') order by date, time)";

/// SQLite would reckon with any other text as 0.
bool isNumber(const QVariant& value)
{
    bool converts = false;
    const double number = value.toDouble(&converts);
    return converts && std::isfinite(number);
}

EntityListPtr newReadings()
{
    const auto latest =
        sqlite::SQLiteManager::getSingleData("select max(glucose.date) as date from main.glucose");
    Connection source(Documents::meterFile(), Connection::Mode::ReadOnly);

    auto readings = std::make_shared<EntityList>();
    for (const Row& test : source.execute(TESTS_AFTER_DAY, {latest->value("date")})) {
        if (!isNumber(test["moment"]) || !isNumber(test["reading"]))
            continue;
        const auto reading = std::make_shared<Glucose>();
        reading->setDate(test["date"].toString());
        reading->setTime(test["time"].toString());
        reading->setIsPostPrandial(test["aftermeal"].toBool());
        reading->setValue(test["reading"].toDouble());
        readings->addEntity(reading);
    }
    return readings;
}

} // namespace

int ReadMeterManager::read()
{
    GlucoseManager manager;
    if (!sqlite::errorOf([&] { manager.setEntities(newReadings()); }).isNull()) {
        Message::showKey("databasemaintenance.getmeter.result.error", TITLE);
        return 0;
    }
    const int count = manager.entities()->length();
    if (count == 0) {
        Message::showKey("databasemaintenance.getmeter.result.zerorecords", TITLE);
        return 0;
    }

    manager.save();
    if (!succeeded(manager.saveResult()))
        return 0;
    Message::show(
        qtTrId("databasemaintenance.getmeter.result.successful").replace("{0}", QString::number(count)));
    return count;
}

} // namespace app

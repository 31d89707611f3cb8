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
/// Those of no day come too, to be counted among the tests left out.
constexpr char TESTS_AFTER_DAY[] = R"(
    select * from (select date(date(test_date / 1000, 'unixepoch'), '+1 day') as date, test_time as time,
                          measurement_value as reading, notes = 'A' as aftermeal, test_date as moment
                   from resultdata)
    where date > coalesce(?, '') or date is null or typeof(moment) not in ('integer', 'real')
    order by date, time)";

/// SQLite would reckon with any other text as 0.
bool isNumber(const QVariant& value)
{
    bool converts = false;
    const double number = value.toDouble(&converts);
    return converts && std::isfinite(number);
}

struct Tests {
    EntityListPtr readings = std::make_shared<EntityList>();
    /// Of no readable day, or of no glucose value above 0.
    int leftOut = 0;
};

Tests newTests()
{
    const auto latest =
        sqlite::SQLiteManager::getSingleData("select max(glucose.date) as date from main.glucose");
    const QString latestDay = latest->value("date").toString();
    Connection source(Documents::meterFile(), Connection::Mode::ReadOnly);

    Tests tests;
    for (const Row& test : source.execute(TESTS_AFTER_DAY, {latest->value("date")})) {
        const bool hasDay = isNumber(test["moment"]) && !test["date"].isNull();
        // A moment stored as a text that holds a number has its day judged here.
        if (hasDay && test["date"].toString() <= latestDay)
            continue;
        if (!hasDay || !isNumber(test["reading"]) || test["reading"].toDouble() <= 0) {
            ++tests.leftOut;
            continue;
        }
        const auto reading = std::make_shared<Glucose>();
        reading->setDate(test["date"].toString());
        reading->setTime(test["time"].toString());
        reading->setIsPostPrandial(test["aftermeal"].toBool());
        reading->setValue(test["reading"].toDouble());
        tests.readings->addEntity(reading);
    }
    return tests;
}

/// With the number of tests left out, if there are any.
QString withLeftOut(const QString& text, int leftOut)
{
    if (leftOut == 0)
        return text;
    return text + ' '
           + qtTrId("databasemaintenance.getmeter.result.leftout").replace("{0}", QString::number(leftOut));
}

} // namespace

int ReadMeterManager::read()
{
    Tests tests;
    if (!sqlite::errorOf([&] { tests = newTests(); }).isNull()) {
        Message::showKey("databasemaintenance.getmeter.result.error", TITLE);
        return 0;
    }
    const int count = tests.readings->length();
    if (count == 0) {
        Message::show(withLeftOut(qtTrId("databasemaintenance.getmeter.result.zerorecords"), tests.leftOut),
                      qtTrId(TITLE));
        return 0;
    }

    GlucoseManager manager;
    manager.setEntities(tests.readings);
    manager.save();
    if (!succeeded(manager.saveResult()))
        return 0;
    Message::show(withLeftOut(
        qtTrId("databasemaintenance.getmeter.result.successful").replace("{0}", QString::number(count)),
        tests.leftOut));
    return count;
}

} // namespace app

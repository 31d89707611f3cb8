#include "app/view/databasemaintenance/ReadMeterManager.h"

#include "app/framework/Errors.h"
#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "app/view/bluetooth/MeterRecord.h"
#include "app/view/databasemaintenance/Documents.h"
#include "app/view/glucose/GlucoseManager.h"
#include "framework/utils/Numbers.h"
#include "framework/utils/Strings.h"
#include "mobileframework/view/Message.h"
#include "sqlite/Connection.h"
#include "sqlite/SQLiteManager.h"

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

/// NaN for what is no finite number. A text may have a decimal comma and blanks around it; SQLite would
/// reckon with any other text as 0.
double numberIn(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return Strings::isEmpty(value.toString()) ? qQNaN() : Strings::toNumber(value.toString());
    bool converts = false;
    const double number = value.toDouble(&converts);
    return converts && qIsFinite(number) ? number : qQNaN();
}

/// The file holds no unit: a value beyond what a meter shows in the patient's unit cannot be a reading in it.
bool isPossibleGlucose(double value)
{
    const double highest = MeterRecord::HIGHEST_RESULT;
    const double highestInUnit =
        User::current()->useMGDLUnit() ? highest : Numbers::round(highest / Glucose::MGDL_IN_A_MMOLL, 1);
    return value > 0 && value <= highestInUnit;
}

struct Tests {
    EntityListPtr readings = std::make_shared<EntityList>();
    /// Of no readable day, or of no glucose value that a meter shows.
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
        const bool hasDay = !qIsNaN(numberIn(test["moment"])) && !test["date"].isNull();
        // A moment stored as a text that holds a number has its day judged here.
        if (hasDay && test["date"].toString() <= latestDay)
            continue;
        const double value = numberIn(test["reading"]);
        if (!hasDay || !isPossibleGlucose(value)) {
            ++tests.leftOut;
            continue;
        }
        const auto reading = std::make_shared<Glucose>();
        reading->setDate(test["date"].toString());
        reading->setTime(test["time"].toString());
        reading->setIsPostPrandial(test["aftermeal"].toBool());
        reading->setValue(value);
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

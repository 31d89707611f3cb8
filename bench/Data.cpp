/*
 * Generates the readings and foods for the cases by arithmetic on an index, without chance, so the
 * same count on the same day gives the same data. makeReadings is the common source:
 * makeUploadedReadings turns its records into stored ones, and putReadingsOnGateway writes them to
 * the gateway's table.
 */
#include "bench/Data.h"

#include "app/model/Food.h"
#include "app/model/Glucose.h"
#include "platform/Clock.h"
#include "support/TestGateway.h"

namespace bench {
namespace {

constexpr int DAYS = 3652;

// Spreads the indexes evenly, with 0 being today: of 20,000, index 199 lies 199 * 3652 / 20000 =
// 36 days back and the last one 3,651. The 64-bit product keeps large counts from overflowing. The
// count must not be 0.
QDate dayOf(int index, int count)
{
    return platform::Clock::today().addDays(-static_cast<qint64>(index) * DAYS / count);
}

// Hours run from 7 to 22: index 3 gives 22:51 and index 4 gives 11:08. Within one day the times
// are therefore not in order; just the days go from new to old.
QString timeOf(int index)
{
    return QTime(7 + index * 5 % 16, index * 17 % 60).toString("HH:mm");
}

} // namespace

framework::Entities makeReadings(int count)
{
    framework::Entities readings;
    readings.reserve(count);
    for (int index = 0; index < count; ++index) {
        const auto reading = std::make_shared<app::Glucose>();
        reading->setDate(dayOf(index, count).toString(Qt::ISODate));
        reading->setTime(timeOf(index));
        reading->setValue(70 + index * 37 % 180);
        reading->setMealid(1 + index % 4);
        reading->setPostprandial(index % 3 == 0);
        // Odd indexes carry a meal with its insulin, even ones have 0 for both. Index 31 gives 45
        // + 1 = 46 and 4 + 1 = 5.
        reading->setCarbohydrates(index % 2 ? 45 + index % 30 : 0);
        reading->setInsulineunits(index % 2 ? 4 + index % 5 : 0);
        if (index % 7 == 0)
            reading->setNotes(QStringLiteral("After a walk of %1 minutes").arg(10 + index % 50));
        reading->markAsAdded();
        readings.append(reading);
    }
    return readings;
}

framework::Entities makeUploadedReadings(int count)
{
    framework::Entities readings = makeReadings(count);
    for (int index = 0; index < count; ++index) {
        auto& reading = static_cast<app::Glucose&>(*readings[index]);
        // Keys grow with the date: of 20,000 readings the newest gets 20,000 and the oldest 1. The
        // state then replaces the mark of a new record that makeReadings has set.
        reading.setId(count - index);
        reading.setMobileentitystate(sqlite::MobileEntity::UNCHANGED);
    }
    return readings;
}

framework::Entities makeFoods(int count)
{
    static const char* const withP[] = {"Pão de trigo", "Pêra", "Pudim"};
    static const char* const withoutP[] = {"Maçã cozida", "Arroz", "Batata"};
    framework::Entities foods;
    foods.reserve(count);
    for (int index = 0; index < count; ++index) {
        const auto food = std::make_shared<app::Food>();
        // Every other name begins with a P, so that one letter keeps half of them.
        const char* word = (index % 2 ? withP : withoutP)[index / 2 % 3];
        food->setName(QStringLiteral("%1 %2").arg(QString::fromUtf8(word)).arg(index));
        food->setCarbohydrates(5 + index % 40);
        food->setUnitid(0);
        food->markAsAdded();
        foods.append(food);
    }
    return foods;
}

void putReadingsOnGateway(testsupport::TestGateway& gateway, int count)
{
    gateway.execute("delete from glucose");
    gateway.execute("begin");
    const framework::Entities readings = makeReadings(count);
    // Goes from the oldest to the newest, so the order of insertion follows the date, as the keys
    // of makeUploadedReadings do.
    for (int index = count - 1; index >= 0; --index) {
        const auto& reading = static_cast<const app::Glucose&>(*readings[index]);
        gateway.execute(
            "insert into glucose (userid, date, time, mealid, postprandial, value, carbohydrates, "
            "insulineunits, notes) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {testsupport::TestGateway::PATIENT_ID, reading.date(), reading.time(), reading.mealid(),
             reading.postprandial(), reading.value(), reading.carbohydrates(), reading.insulineunits(),
             reading.notes()});
    }
    gateway.execute("commit");
}

} // namespace bench

/*
 * Turns a list of glucose readings into a table of texts, a caption record and then one per
 * reading, and that table into CSV text. getCSV() passes on what getRecords() builds, so the
 * columns are decided in one place.
 */
#include "app/view/glucose/CSV.h"

#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "framework/utils/CSV.h"
#include "framework/utils/Numbers.h"

using framework::Numbers;

namespace app {

QList<QStringList> CSV::getRecords(const framework::EntityList& readings)
{
    QList<QStringList> records;
    records.append(
        {qtTrId("glucoseview.list.itemrenderer.date"), qtTrId("glucoseview.list.itemrenderer.time"),
         QString(),
         // A reading's value means nothing without the unit in which it was typed.
         qtTrId("glucoseview.list.itemrenderer.value") + " (" + User::current()->getUnitDescription() + ')',
         qtTrId("glucoseview.list.itemrenderer.carbohydrates"),
         qtTrId("glucoseview.list.itemrenderer.insulineunits"),
         qtTrId("glucoseview.list.itemrenderer.notes")});

    const QString afterMeal = qtTrId("glucoseview.list.itemrenderer.postprandial");
    const QString beforeMeal = qtTrId("glucoseview.list.itemrenderer.beforeprandial");
    // The fields must keep the order of the captions above; the third, whose caption is empty,
    // tells before from after the meal. left(5) cuts a time such as 08:30:00 to 08:30. An empty
    // list gives the captions alone.
    for (const auto& reading : readings.as<Glucose>()) {
        records.append({reading->date(), reading->time().left(5),
                        reading->isPostPrandial() ? afterMeal : beforeMeal,
                        Numbers::toString(reading->value()), Numbers::toString(reading->carbohydrates()),
                        Numbers::toString(reading->insulineunits()), reading->notes()});
    }
    return records;
}

QString CSV::getCSV(const framework::EntityList& readings)
{
    return framework::CSV::toText(getRecords(readings));
}

} // namespace app

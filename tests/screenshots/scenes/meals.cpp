/*
 * Three scenes walk through the calculator, the injection sites and the meal wizard. The
 * calculator and the meal share chooseFoods, which needs the food search on screen already. The
 * meal scene is one chain: the saved meal, the rows written straight into the table and the
 * simulated meter's record each prepare what the wizard shows next.
 */
#include "screenshots/Scene.h"

#include "app/model/User.h"
#include "mobileframework/view/Message.h"
#include "platform/Clock.h"
#include "platform/desktop/SimulatedMeter.h"
#include "support/Picking.h"

namespace screenshots {
namespace {

void chooseFoods(testsupport::TestApplication& app)
{
    // Each text must match at least one row, as the first one found is taken.
    for (const char* food : {"rice", "apple", "bread"}) {
        app->enter("txtSearch", food);
        app->tap(app->findAll("lstCH/row").first());
        app->tap("more");
    }
    app->tap("more");
}

const Scene calculator("calculator", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    app.open("calc");
    stage.shoot(*app, "empty");
    chooseFoods(app);
    stage.shoot(*app);
    if (app->find("showChosen")) {
        app->tap("showChosen");
        stage.shoot(*app, "chosen");
    }
});

const Scene sites("sites", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    app.open("insulin");
    for (const QString insulin : {"long", "rapid"}) {
        app->tap("tsInsulin/" + insulin);
        // Gives long1 to long4 and rapid1 to rapid4; the site is changed after each picture, the
        // fourth included.
        for (int turn = 1; turn <= 4; ++turn) {
            stage.shoot(*app, insulin + QString::number(turn));
            app->tap("changeSite");
        }
    }
});

const Scene meal("meal", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    app.open("meal");
    stage.shoot(*app, "glucose");
    testsupport::spinTo(*app, "mealKind", 1);
    testsupport::pickNumber(*app, "value", "186");
    chooseFoods(app);
    // The picture comes before the tap that leaves the step, so the second tap leads to the
    // summary.
    for (const char* step : {"foods", "site"}) {
        stage.shoot(*app, step);
        app->tap("nextStep");
    }
    stage.shoot(*app, "summary");
    app->tap("save");
    app->waitFor([&] { return !app->find("summary"); }, "the wizard's end");
    // A meal's reading is no glucose for the next one: a reading without a meal is.
    const QDateTime now = platform::Clock::now();
    app.rows("insert into Glucose (userid, date, time, value) values (?, ?, ?, 142)",
             {app::User::current()->id(), now.toString("yyyy-MM-dd"), now.toString("HH:mm")});
    app::User::current()->setGlucosemeter(platform::SimulatedMeter::NAME);
    app.open("meal");
    stage.shoot(*app, "reused");

    // The offset is 10800 seconds: the record lies three hours back, and reading it ends in a
    // message.
    app.device->bluetooth().meter.addRecord(now.addSecs(-3LL * 60 * 60), 231);
    app->tap("readMeter");
    app->waitForPopup<mobileframework::Message>();
    stage.shoot(*app, "meter-old");
    app->takeMessage();

    // A correction recorded with the glucose of now is said, and not given again in silence.
    app->pressBack();
    // The row is found by the value 142 that it was inserted with. The wizard is opened anew
    // afterwards, so that it starts from the changed row.
    app.rows("update Glucose set insulineunits = 2 where value = 142");
    app.open("meal");
    stage.shoot(*app, "insulin");
});

} // namespace
} // namespace screenshots

/*
 * Shoots the diary in three situations: filled with the sample readings, empty until a first
 * reading is entered, and offering to read a meter. The pickers set dates, numbers and entries as
 * a user would.
 */
#include "platform/Clock.h"
#include "platform/desktop/SimulatedBluetooth.h"
#include "screenshots/Scene.h"
#include "support/Picking.h"

namespace screenshots {
namespace {

using testsupport::TestApplication;

void openDiary(TestApplication& app)
{
    app.open("glucose");
    app->item("readings");
}

const Scene diary("diary", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    openDiary(app);
    stage.shoot(*app);
    // Takes the second row. Where there are fewer than two, value gives a null item instead of
    // reading past the end.
    app->tap(app->findAll("readings/row").value(1));
    stage.shoot(*app, "selected");
    app->tap("edit");
    stage.shoot(*app, "editor");
    app->tap("tab1");
    stage.shoot(*app, "notes");
    // A slip of the year wheel is asked about before it is stored.
    app->tap("tab0");
    pickDate(*app, "date", platform::Clock::today().addYears(1));
    app->tap("save");
    app->item("ok");
    stage.shoot(*app, "later");
});

// Starts from startApplication rather than logIn, for two reasons: the user's settings have to
// change on the gateway before signing in, and without synchronise the sample readings are not
// fetched, so the diary is empty.
const Scene firstReading("diary-first", [](const Stage& stage) {
    const auto application = stage.startApplication();
    auto& app = *application;
    app.gateway.execute("update user set unit = 1, timeset = 0");
    app.logIn();
    openDiary(app);
    stage.shoot(*app, "empty");
    app->tap("add");
    stage.shoot(*app, "editor");
    pickNumber(*app, "value", "12.4");
    pickNumber(*app, "carbohydrates", "62.5");
    pickEntry(*app, "meal", qtTrId("meal.breakfast"));
    stage.shoot(*app, "filled");
    app->tap("save");
    app->item("readings/row");
    stage.shoot(*app, "saved");
});

const Scene meterReading("diary-meter", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    // Shortens the simulated service's second to a millisecond, so that the scene need not wait in
    // real time.
    app.device->bluetooth().serviceSecond = std::chrono::milliseconds(1);
    app.open("settings");
    app->tap("bluetooth");
    pickEntry(*app, "glucosemeter", platform::SimulatedMeter::NAME);
    app->tap("save");
    // The settings have to be back, with the meter stored, before it gets a record. That record is
    // a minute old, and the button to read the meter is awaited after it.
    app->item("bluetooth");
    app.device->bluetooth().meter.addRecord(platform::Clock::now().addSecs(-60), 104);
    app->item("readMeter");
    stage.shoot(*app);
});

} // namespace
} // namespace screenshots

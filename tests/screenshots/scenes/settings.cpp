/*
 * One scene tours the settings of a logged-in application along a single path. Each detour but the
 * last ends with cancel or backButton, so that the next entry is there to be tapped; a page added
 * in between needs its own way back.
 */
#include "screenshots/Scene.h"

namespace screenshots {
namespace {

const Scene settings("settings", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    app.open("settings");
    stage.shoot(*app);
    for (const char* entry : {"config", "dateFormat", "languages", "foodTable"}) {
        app->tap(entry);
        stage.shoot(*app, entry);
        app->tap("backButton");
    }
    // With the correction factor converted into the other unit.
    app->tap("config");
    app->tap("unit");
    stage.shoot(*app, "config-unit");
    app->tap("cancel");

    // A row is tapped before the menu's edit entry is used. Two steps lead back: cancel leaves the
    // edit form, backButton the table.
    for (const QString entry : {"glucoseRatesTable", "insulineRatesTable"}) {
        app->tap(entry);
        app->tap("row");
        stage.shoot(*app, entry);
        app->tap("menuButton");
        app->tap("menuEdit");
        stage.shoot(*app, entry + "-edit");
        app->tap("cancel");
        app->tap("backButton");
    }

    app->tap("bluetooth");
    stage.shoot(*app, "bluetooth");
    app->tap("glucosemeter");
    stage.shoot(*app, "bluetooth-meters");
    app->tap("cancel");
    app->tap("backButton");

    app->tap("services");
    app->tap("test");
    app->item("txtTestResult");
    stage.shoot(*app, "services");
});

} // namespace
} // namespace screenshots

/*
 * Two scenes drive a started application and take pictures of it: one goes through refused,
 * remembered and changed logins, the other through the home page, its menu and the about page.
 * Their steps build on the state that earlier steps left, so they cannot be reordered freely.
 */
#include "app/Halvena.h"
#include "screenshots/Scene.h"
#include "sqlite/parameters/Parameter.h"

namespace screenshots {
namespace {

const Scene login("login", [](const Stage& stage) {
    const auto application = stage.startApplication();
    auto& app = *application;
    stage.shoot(*app);
    app.submitLogin("patient", "wrong");
    app->waitFor([&] { return app->hasPopup(); }, "the refusal");
    stage.shoot(*app, "refused");
    app->takeMessage();
    app.submitLogin("patient", "wrong");
    app->takeMessage();
    app.submitLogin("patient", "wrong");
    app->waitFor([&] { return app->hasPopup(); }, "the third refusal");
    stage.shoot(*app, "refused-third");
    app->takeMessage();

    app.logIn();
    // Set before the restart, since the restarted application makes this call: while it is held,
    // the background login cannot finish and the picture still shows the state before it.
    app.gateway.once("IsServiceActive").holdBeforeStoring();
    app.restart();
    stage.shoot(*app, "remembered");

    app->waitFor([&] { return app.gateway.heldCount() == 1; }, "the availability check");
    app.gateway.release();
    app->waitFor([] { return app::Halvena::instance()->currentState() != app::Halvena::STATE_LOGIN; },
                 "the background login");
    app.gateway.setAccount(8, "other", "word");
    // Saves fault from here on, so that the reading inserted next does not reach the gateway
    // through SaveEntity before the other patient tries to log in.
    app.gateway.always("SaveEntity").fault();
    app.rows(
        "insert into Glucose (mobileentitystate, date, time, value) values (2, '2024-03-15', '08:00', 143)");
    sqlite::Parameter::setBoolean("login.rememberdata", false);
    app.restart();
    app.submitLogin("other", "word");
    app->waitFor([&] { return app->hasPopup(); }, "the refusal");
    stage.shoot(*app, "another-patient");
});

const Scene home("home", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    stage.shoot(*app);
    if (app->find("menuButton")) {
        app->tap("menuButton");
        stage.shoot(*app, "menu");
        app->pressBack();
    }
    app.open("about");
    stage.shoot(*app, "about");
});

} // namespace
} // namespace screenshots

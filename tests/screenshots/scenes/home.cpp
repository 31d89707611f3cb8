#include "screenshots/Scene.h"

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

    app.logIn();
    app.gateway.once("IsServiceActive").holdBeforeStoring();
    app.restart();
    stage.shoot(*app, "remembered");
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

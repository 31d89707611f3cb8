#include "screenshots/Scene.h"

namespace screenshots {
namespace {

const Scene prescriptions("prescriptions", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    app.open("prescription");
    stage.shoot(*app);
    for (const QString kind : {"pills", "fingerPricking", "basalInsulin", "bolusInsulin"}) {
        app->tap(kind);
        app->item("lstPrescriptions/row");
        stage.shoot(*app, kind);
        app->tap("backButton");
    }
});

const Scene alerts("alerts", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    app.open("prescription");
    app->tap("unansweredAlerts");
    app->item("question");
    stage.shoot(*app);
    app->tap("send");
    stage.shoot(*app, "confirm");
    app->tap("confirm");
    app->tap("unansweredAlerts");
    stage.shoot(*app, "none");
});

const Scene sos("sos", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    app.gateway.once("SaveEntity", "SOS").fault();
    app.open("panicButton");
    stage.shoot(*app);
    app->tap("ok");
    app->item("close");
    stage.shoot(*app, "failed");
});

} // namespace
} // namespace screenshots

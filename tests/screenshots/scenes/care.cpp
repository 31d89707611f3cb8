/*
 * Shoots the care plan, its unanswered questions, a question opened from its notification, and the
 * SOS button. Each scene signs in afresh and leads the application to a state by taps. Here "app."
 * speaks to the application and its gateway, while "app->" and "*app" reach its window.
 */
#include "screenshots/Scene.h"

#include "platform/Clock.h"

namespace screenshots {
namespace {

const Scene prescriptions("prescriptions", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    app.open("prescription");
    stage.shoot(*app);
    for (const QString kind : {"pills", "fingerPricking", "basalInsulin", "bolusInsulin"}) {
        app->tap(kind);
        // The row itself is not used; asking for it makes sure that the list is filled before the
        // shot.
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
    // The only question has been sent by now, so the same tile leads to the empty state.
    app->tap("unansweredAlerts");
    stage.shoot(*app, "none");
});

// The patient taps the notification of a question.
const Scene question("question", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    // Two days on, the question's notification is due. The clock goes back before the shot.
    platform::Clock::set(platform::Clock::now().addDays(2));
    app.device->notifications().fireDue();
    app.device->notifications().tap("HALVENA_NOTIFICATION_CODE_RESPONSE_9002");
    platform::Clock::reset();
    app->item("ok");
    stage.shoot(*app);
});

const Scene sos("sos", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    // Only the first SOS meets the fault. The second try below goes through, which gives both
    // outcomes in one scene.
    app.gateway.once("SaveEntity", "SOS").fault();
    app.open("panicButton");
    stage.shoot(*app);
    app->tap("ok");
    app->item("close");
    stage.shoot(*app, "failed");
    app->tap("close");
    app.open("panicButton");
    app->tap("ok");
    app->item("close");
    stage.shoot(*app, "sent");
});

} // namespace
} // namespace screenshots

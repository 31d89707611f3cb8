/*
 * Brings up three notices in one session: changed settings, changed foods during a meal, and
 * refused credentials. Each time the gateway's side is changed first and a timer is then fired by
 * hand, so that the application finds the change without a real wait. Each message is taken before
 * the next part begins.
 */
#include "mobileframework/view/Message.h"
#include "screenshots/Scene.h"
#include "support/Picking.h"

namespace screenshots {
namespace {

/// What the patient is told when a login changes what their doses are worked out from, or cannot go on.
const Scene signIn("signin-notices", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;

    // 1 - unit turns 0 into 1 and 1 into 0, so the unit changes whichever the account had.
    app.gateway.execute("update user set unit = 1 - unit, minobjective = 0, maxobjective = 0, "
                        "choinsulinratio = 12, correctionfactor = 2.5, lastprescriptiondate = '2099-01-01'");
    app.fireTimer("reloginTimer");
    app->waitForPopup<mobileframework::Message>();
    stage.shoot(*app, "settings");
    app->takeMessage();

    app.open("meal");
    testsupport::spinTo(*app, "mealKind", 2);
    testsupport::pickNumber(*app, "value", "9.5");
    app->tap("lstCH/row");
    app->tap("more");
    app->tap("nextStep");
    app->tap("nextStep");
    // Changed while the wizard is open with a food already chosen, so the notice concerns a meal
    // under way.
    app.gateway.execute("update food set carbohydrates = carbohydrates + 5");
    app.gateway.execute("update user set lastfooddate = '2099-01-01'");
    app.fireTimer("reloginTimer");
    app->waitForPopup<mobileframework::Message>();
    stage.shoot(*app, "foods");
    app->takeMessage();
    app->tap("backButton");

    // Same id and name, another password: what the application logged in with no longer fits when
    // it synchronises.
    app.gateway.setAccount(testsupport::TestGateway::PATIENT_ID, testsupport::TestGateway::USER_NAME, "new");
    app.rows("insert into Glucose (mobileentitystate, userid, date, time, value) values (2, 7, "
             "'2025-06-20', '11:00', 8.1)");
    app.fireTimer("syncTimer");
    app->waitForPopup<mobileframework::Message>();
    stage.shoot(*app, "credentials");
    app->takeMessage();
});

} // namespace
} // namespace screenshots

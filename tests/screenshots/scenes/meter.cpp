#include "screenshots/Scene.h"

#include "app/model/User.h"
#include "mobileframework/view/Message.h"
#include "platform/Clock.h"
#include "platform/desktop/SimulatedMeter.h"

namespace screenshots {
namespace {

using platform::SimulatedMeter;

// The meter read from a new reading: under way, done, and with the meter out of reach.
const Scene meter("meter", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    app::User::current()->setGlucosemeter(SimulatedMeter::NAME);
    app.device->bluetooth().meter.addRecord(platform::Clock::now().addSecs(-300), 143);
    app.open("glucose");
    app->item("readings");
    app->tap("add");
    app->tap("readMeter");
    stage.shoot(*app, "reading");
    app->waitFor([&] { return app->text("value") == "143"; }, "the meter's reading");
    stage.shoot(*app, "read");
    app.device->bluetooth().meter.fault = SimulatedMeter::Fault::Unreachable;
    app->tap("readMeter");
    app->waitForPopup<mobileframework::Message>();
    stage.shoot(*app, "unreachable");
    app->takeMessage();
});

} // namespace
} // namespace screenshots

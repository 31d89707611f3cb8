/*
 * Shoots the screens that keep, send and evaluate the patient's data: maintenance, mail and
 * analyses. Besides the plain screens, the scenes provoke the less common answers by changing the
 * database, writing a meter's file, letting the gateway fail or choosing a period without
 * readings.
 */
#include "screenshots/Scene.h"

#include "app/view/databasemaintenance/Documents.h"
#include "mobileframework/components/charts/Chart.h"
#include "mobileframework/view/Message.h"
#include "platform/Clock.h"
#include "sqlite/Connection.h"
#include "support/Picking.h"

#include <QPainter>
#include <QTest>
#include <QTextDocument>

namespace screenshots {
namespace {

const Scene maintenance("maintenance", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    app.open("databaseMaintenance");
    stage.shoot(*app);
    // Restore is tried before the backup tile has been tapped and again further down, after it and
    // with a changed reading. The order of the steps decides which answer is in the picture.
    app->tap("restore");
    stage.shoot(*app, "refused");
    app->takeMessage();
    // Each tile ends in a message of its own.
    for (const char* tile : {"backup", "csv", "usb"}) {
        app->tap(tile);
        app->waitForPopup<mobileframework::Message>();
        stage.shoot(*app, tile);
        app->takeMessage();
    }

    // Changes the state of the newest reading only, the one with the highest rowid.
    app.rows("update Glucose set mobileentitystate = 2 where rowid = (select max(rowid) from Glucose)");
    app->tap("restore");
    stage.shoot(*app, "restore-unsent");
    app->takeMessage();
    // The usb tile was tapped above before this table existed, so its two pictures differ.
    // Creating the table would fail if the file already had one.
    sqlite::Connection meter(app::Documents::meterFile());
    meter.execute("create table resultdata (test_date, test_time, measurement_value, notes)");
    // Each row has something odd: the first lies two days ahead, the second has the value 0 as
    // well, the third has no date. unixepoch counts seconds, and the factor 1000 makes them
    // milliseconds.
    meter.execute("insert into resultdata values (unixepoch('now', '+2 days') * 1000, '08:00', 123, null), "
                  "(unixepoch('now', '+2 days') * 1000, '09:00', 0, null), (null, '10:00', 99, null)");
    app->tap("usb");
    app->waitForPopup<mobileframework::Message>();
    stage.shoot(*app, "usb-leftout");
    app->takeMessage();
});

const Scene mail("mail", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    app.open("mail");
    stage.shoot(*app);
    // Only the first Send fails; the second tap on save delivers the mail that is drawn below.
    app.gateway.once("Send").fault();
    app->tap("save");
    app->item("close");
    stage.shoot(*app, "failed");
    app->takeMessage();
    app->tap("save");
    app->takeMessage();

    QTextDocument document;
    // Draws the delivered mail as a page. Text wraps at 800 pixels, and what goes beyond 600 in
    // height is cut off. If no mail arrived, value(0) gives an empty one and the page stays white.
    document.setHtml(app.gateway.mails().value(0).body);
    QImage page(800, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    document.setTextWidth(page.width());
    QPainter painter(&page);
    document.drawContents(&painter, page.rect());
    stage.save(page, "received");
});

const Scene analyses("analyses", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    app.open("analysis");
    stage.shoot(*app);

    app->tap("fields");
    // Either outcome ends the wait, because a month may have no readings yet.
    app->waitFor(
        [&] { return app->text("average/value") != "0" || app->findText(qtTrId("analysisview.empty")); },
        "the figures");
    stage.shoot(*app, "haemoglobin");
    for (const char* entry : {"chartLine", "chartPie"}) {
        // Leaves the screen of the previous round, or the figures above, to reach the entries
        // again.
        app->pressBack();
        app->tap(entry);
        const auto* chart = qobject_cast<mobileframework::Chart*>(app->item("chart"));
        // Early on the first of a month there is nothing to wait for.
        const bool hasReadings = QTest::qWaitFor([&] { return !chart->isEmpty(); });
        stage.shoot(*app, entry);
        if (hasReadings) {
            // The chart gives the point in its own coordinates, while tapAt wants whole pixels of
            // the window.
            app->tapAt(chart->mapToScene(chart->pointOf(0)).toPoint());
            stage.shoot(*app, QString(entry) + "-tip");
        }
    }

    // A period without readings.
    const int lastYear = platform::Clock::today().year() - 1;
    // The pie chart is still open from the last round. The start moves back first, so that it does
    // not lie after the end in between.
    testsupport::pickDate(*app, "startDate", {lastYear, 1, 1});
    testsupport::pickDate(*app, "endDate", {lastYear, 1, 2});
    app->item("empty");
    stage.shoot(*app, "chartPie-empty");
    app->pressBack();
    app->tap("fields");
    testsupport::pickDate(*app, "startDate", {lastYear, 1, 1});
    testsupport::pickDate(*app, "endDate", {lastYear, 1, 2});
    // Waiting for the note keeps the figures of the former period out of the picture.
    app->waitFor([&] { return app->text("note") == qtTrId("analysisview.empty"); }, "no figures");
    stage.shoot(*app, "haemoglobin-empty");
});

} // namespace
} // namespace screenshots

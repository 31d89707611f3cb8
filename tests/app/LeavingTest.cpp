/*
 * Leaves a screen while a database read, an upload, a meter reading or an SOS is still under way,
 * and checks that the work ends properly without it. Each test first sets up the delay, by a
 * locked file, a held answer or a slow or silent meter, then starts the work, goes away and lets
 * it finish. Afterwards it looks for stray popups and at what was shown or stored. The delay has
 * to be in place before the tap that starts the work, or the work could be over before the screen
 * is left.
 */
#include "app/model/User.h"
#include "platform/Clock.h"
#include "sqlite/AsyncSQLiteManager.h"
#include "support/Picking.h"
#include "support/TestApplication.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using namespace testsupport;
using platform::Clock;
using platform::SimulatedMeter;

namespace {

/// Taps from the home screen to a screen, as "glucose" or "prescription pills": a topic, then controls.
void openScreen(TestApplication& app, const QString& path)
{
    // The first word is opened from home and the others are tapped in order: "settings
    // insulineRatesTable" opens the settings and taps that control.
    const QStringList steps = path.split(' ');
    app.open(steps.first());
    for (const QString& control : steps.mid(1))
        app->tap(control);
}

// Pops all the screens above the first in one go, as opposed to pressBack, which the tests use to
// leave a single screen.
void goHome(TestApplication& app)
{
    app->navigator()->popToFirstView();
    QCOMPARE(app->navigator()->length(), 1);
}

/// Runs a statement behind everything that the background reader has been asked so far; their answers have
/// been delivered when it returns.
void waitForReads(TestApplication& app)
{
    sqlite::AsyncSQLiteManager reader;
    // Listens before the statement is issued, so its completion cannot slip by.
    const QSignalSpy answered(&reader, &sqlite::AsyncSQLiteManager::statementCompleted);
    reader.executeSQLStatement("select 1");
    app->waitFor([&] { return !answered.isEmpty(); }, "the background reads");
}

/// A patient with a ratio, and a meter that holds a result of 143 at 13:58.
struct MeterPatient : TestApplication {
    MeterPatient()
    {
        // Stands seven minutes after the meter's result, so the record belongs to the same day and
        // lies in the past.
        Clock::set({{2024, 3, 15}, {14, 5}});
        // The meal wizard opens only for a patient who has a ratio.
        gateway.execute("update user set choinsulinratio = 10, minobjective = 80, maxobjective = 120, "
                        "correctionfactor = 50");
        // Follows the gateway's update, so the ratio is in place when the patient logs in.
        logIn();
        app::User::current()->setGlucosemeter(SimulatedMeter::NAME);
        QVERIFY(device->bluetooth().meter.addRecord({Clock::today(), {13, 58}}, 143));
    }

    // The diary offers the meter in its editor, one tap on "add" further, while other screens
    // offer it directly.
    void openReader(const QString& screen)
    {
        if (screen == "glucose") {
            open("glucose");
            (*this)->tap("add");
        } else {
            open(screen);
        }
    }

    // Judged by the button, which is disabled during a reading, so a screen with "readMeter" has
    // to be open.
    bool isReading() { return !(*this)->item("readMeter")->isEnabled(); }
    // Lists all the readings in one text: a result stored twice would show as "13:58 143,13:58
    // 143". For an empty table group_concat gives NULL, which the test compares with an empty
    // QVariant.
    static QVariant diary()
    {
        return value("select group_concat(time || ' ' || format('%g', value)) from Glucose");
    }
};

} // namespace

class LeavingTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Clock::reset(); }

    void aListLeftWhileItIsReadIsHarmless_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("diary") << "glucose";
        QTest::newRow("analysis") << "analysis chartLine";
        QTest::newRow("prescriptions") << "prescription pills";
    }

    void aListLeftWhileItIsReadIsHarmless()
    {
        QFETCH(QString, screen);
        TestApplication app;
        app.logIn();
        app.rows("insert into Glucose (mobileentitystate, date, time, value) values (0, ?, '08:00', 97)",
                 {Clock::today()});
        // The application's own connection locks the file, so that the background reader waits for it.
        app.rows("begin exclusive");
        openScreen(app, screen);
        // Lets the screen ask for its data while the file is locked, so that the read is pending
        // when the screen goes.
        app->settle();
        goHome(app);
        // Frees the file, and the waiting read now answers for a screen that has been left.
        app.rows("commit");
        waitForReads(app);

        // A second visit shows that the abandoned read has not spoiled the next one.
        openScreen(app, screen);
        waitForReads(app);
        app->settle();
        QVERIFY(!app->hasPopup());
        if (screen == "glucose")
            QCOMPARE(app->text("readings/amount").section(' ', 0, 0), "97");
    }

    void anUploadHeldAtTheGatewayOutlivesItsEditor_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("table");
        QTest::newRow("reading") << "glucose"
                                 << "Glucose";
        QTest::newRow("insulin band") << "settings insulineRatesTable"
                                      << "InsulineRate";
    }

    void anUploadHeldAtTheGatewayOutlivesItsEditor()
    {
        QFETCH(QString, list);
        QFETCH(QString, table);
        TestApplication app;
        app.logIn();
        const QString countSql = "select count(*) from " + table;
        // Counted beforehand because the table may already have rows; the test expects one more
        // than this.
        const int stored = app.value(countSql).toInt();
        openScreen(app, list);
        if (table == "Glucose") {
            app->tap("add");
            pickNumber(*app, "value", "123");
        } else {
            app->tap("menuButton");
            app->tap("menuAdd");
            pickNumber(*app, "min", "400");
            pickNumber(*app, "max", "450");
        }
        // The gateway stores the row but keeps its answer back, so the answer finds the editor
        // closed.
        app.gateway.once("SaveEntity", table).holdAfterStoring();
        app->tap("save");
        QTRY_COMPARE(app.gateway.heldCount(), 1);
        goHome(app);

        app.gateway.release();
        // A state above 1 marks a row whose upload is not finished; the count falls to 0 once the
        // answer has been dealt with.
        const QString pending = "select count(*) from " + table + " where mobileentitystate > 1";
        app->waitFor([&] { return app.value(pending) == 0; }, "the upload");
        QCOMPARE(app.value(countSql), stored + 1);
        // One request and one new row on each side show that leaving the editor neither lost the
        // upload nor repeated it.
        QCOMPARE(app.gateway.count("SaveEntity", table), 1);
        QCOMPARE(app.gateway.value(countSql.toLower()), stored + 1);
        // The last switch must be back to the user's slot, and it may come a little after the
        // answer, hence the retry.
        QTRY_COMPARE(app.device->simSlots().switches.last(), "switchUserSlot");
        QVERIFY(!app->hasPopup());
    }

    void aMeterReadLeftUnderWayStoresOnce_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("isSilent");
        QTest::newRow("editor, slow meter") << "glucose" << false;
        QTest::newRow("editor, silent meter") << "glucose" << true;
        QTest::newRow("meal wizard, slow meter") << "meal" << false;
        QTest::newRow("meal wizard, silent meter") << "meal" << true;
    }

    void aMeterReadLeftUnderWayStoresOnce()
    {
        QFETCH(QString, screen);
        QFETCH(bool, isSilent);
        MeterPatient app;
        platform::SimulatedBluetooth& link = app.device->bluetooth();
        // Slow enough for the screen to be left after the connection is made but before the result
        // is in.
        link.reportTime = 300ms;
        link.meter.fault = isSilent ? SimulatedMeter::Fault::Silent : SimulatedMeter::Fault::None;
        app.openReader(screen);
        app->tap("readMeter");
        // Leaving before the link is up would test a reading that had not begun.
        QTRY_VERIFY(link.isConnected());
        QVERIFY(app.isReading());
        goHome(app);

        // Long enough for an answer under way to arrive.
        QTRY_VERIFY_WITH_TIMEOUT(!link.isConnected(), 10'000);
        QTest::qWait(1000);
        QVERIFY(!app->hasPopup());
        // An abandoned reading stores nothing, even if the meter's answer comes in after all.
        QCOMPARE(app.diary(), QVariant());

        // With a healthy, quick meter the same record must still be on offer and be stored once,
        // so the abandoned reading may not have used it up.
        link.meter.fault = SimulatedMeter::Fault::None;
        link.reportTime = 10ms;
        app.openReader(screen);
        app->tap("readMeter");
        QTRY_VERIFY(!app.isReading());
        QCOMPARE(app.diary(), "13:58 143");
    }

    void anSosHeldAtTheGatewayIsToldOnceOverAnotherScreen()
    {
        TestApplication app;
        app.logIn();
        // The slow switch and the held answer keep the SOS under way while the user moves on to
        // the diary.
        app.device->simSlots().switchTime = 500ms;
        app.gateway.once("SaveEntity", "SOS").holdAfterStoring();
        app.open("panicButton");
        app->tap("ok");
        QTRY_COMPARE_WITH_TIMEOUT(app.gateway.heldCount(), 1, 10'000);
        app->pressBack();
        app.open("glucose");
        app.gateway.release();
        // The news appears over the diary, a screen that did not send the SOS. No popup may follow
        // it, and the gateway must have had a single request.
        QCOMPARE(app->takeMessage(), qtTrId("panicbuttonmanager.sentsucessfull"));
        QVERIFY(!app->hasPopup());
        QCOMPARE(app.gateway.count("SaveEntity", "SOS"), 1);
    }
};

QTEST_MAIN(LeavingTest)
#include "LeavingTest.moc"

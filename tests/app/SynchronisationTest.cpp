/*
 * Moves readings between the local database and a simulated gateway and checks that none is lost
 * or doubled, whether a reading is sent as it is saved, the timer uploads what waits, or a full
 * run exchanges everything. A test scripts the gateway's next answer first, then starts the
 * transfer and compares both sides as sorted text. The state after each local value tells how far
 * it got: 2 waits for upload, 1 went up without a completed full run, 0 has been through one.
 */
#include "app/model/Glucose.h"
#include "app/view/databasemaintenance/AutoSyncCloudManager.h"
#include "app/view/databasemaintenance/SyncronizeCloudManager.h"
#include "app/view/user/insulinerate/InsulineRateManager.h"
#include "sqlite/SQLiteManager.h"
#include "support/TestApplication.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace app;
using sqlite::SQLiteManager;
using testsupport::TestApplication;

namespace {

// Returns the same object, so that a test can change it again later, as an open editor would.
// Without upload the row just waits. A failed save is only logged and shows up in a later
// comparison.
std::shared_ptr<Glucose> store(std::shared_ptr<Glucose> reading, double value, bool upload = false)
{
    reading->setValue(value);
    if (const QString error = SQLiteManager::saveEntity(reading, {.syncCloud = upload}); !error.isNull())
        qWarning("%s", qPrintable(error));
    return reading;
}

std::shared_ptr<Glucose> add(double value, bool upload = false)
{
    const auto reading = std::make_shared<Glucose>();
    reading->markAsAdded();
    return store(reading, value, upload);
}

/// Each reading as "value:upload state".
QString local()
{
    return TestApplication::value("select group_concat(cast(value as int) || ':' || mobileentitystate, ' ') "
                                  "from (select * from Glucose order by value)")
        .toString();
}

QString remote(TestApplication& app)
{
    return app.gateway
        .value("select group_concat(cast(value as int), ' ') from (select * from glucose order by value)")
        .toString();
}

// True means that the upload reported its end, not that the gateway took every reading: with one
// faulted call it still returns true while one of three readings keeps state 2. The spy is
// connected before the timer fires so that it sees the signal.
bool uploadPending()
{
    QSignalSpy finished(AutoSyncCloudManager::instance(), &AutoSyncCloudManager::finished);
    TestApplication::fireTimer("syncTimer");
    return finished.wait();
}

} // namespace

class SynchronisationTest : public QObject {
    Q_OBJECT

private slots:
    void pendingReadingsArriveOnceHoweverOftenTheyAreAskedFor()
    {
        TestApplication app;
        app.logIn();
        for (const int value : {1, 2, 3})
            add(value);
        app.device->simSlots().switches.clear();
        app.gateway.once("SaveEntity").fault();
        QVERIFY(uploadPending());
        QCOMPARE(local().count(":2"), 1);
        // One pair of switches covers the whole upload, not one pair for each of the three
        // readings.
        QCOMPARE(app.device->simSlots().switches.join(' '), "switchDedicatedNetworkSlot switchUserSlot");

        // The back end has the reading, but its answer is held. A new reading and the timer ask
        // for another upload meanwhile, and the held one must not be stored twice.
        app.gateway.once("SaveEntity").holdAfterStoring();
        app.device->network().setState(platform::SimulatedNetwork::State::Mobile);
        QTRY_COMPARE(app.gateway.heldCount(), 1);
        add(4);
        app.fireTimer("syncTimer");
        app.gateway.release();
        QTRY_COMPARE(local(), "1:1 2:1 3:1 4:1");
        QCOMPARE(remote(app), "1 2 3 4");
        QVERIFY(!app->hasPopup());
    }

    void nothingIsExchangedBeforeTheFirstLogin()
    {
        TestApplication app;
        app.start();
        add(1);
        app.fireTimer("syncTimer");
        SyncronizeCloudManager::instance()->execute();
        QCOMPARE(app->takeMessage(), qtTrId("syncronizecloudmanager.missingloginfirst"));
        // Neither the timer nor the full run may touch the network slots before a login.
        QVERIFY(app.device->simSlots().switches.isEmpty());
    }

    void aFullSynchronisationMakesBothSidesAlike()
    {
        TestApplication app;
        app.gateway.execute("insert into glucose (userid, value) values (7, 1), (8, 99)");
        app.gateway.execute("insert into glucoserate (userid, max) values (7, 999)");
        // The ranges overlap from 100 to 149, where the first one counts: 149 gives 2 units, 150
        // gives 4, and 251 lies in neither and gives 0.
        app.gateway.execute(
            "insert into insulinerate (userid, min, max, units) values (7, 0, 149, 2), (7, 100, 250, 4)");
        app.logIn();
        const auto changed = add(2, true);
        QTRY_COMPARE(local(), "2:1");
        store(changed, 3);
        add(4);

        // The second pass has no readings left to send, so the single Glucose batch counted below
        // belongs to the first, and both must end in the same rows. The 99 of user 8 stays on the
        // back end only.
        for (int run = 0; run < 2; ++run) {
            SyncronizeCloudManager::instance()->execute();
            QVERIFY(app.synchronise());
            QCOMPARE(local(), "1:0 3:0 4:0");
            QCOMPARE(remote(app), "1 3 4 99");
            QCOMPARE(app.gateway.value("select group_concat(max) from glucoserate"),
                     "69.0,120.0,180.0,540.0");
            QCOMPARE(app.value("select group_concat(max) from GlucoseRate where id > 0"),
                     "69.0,120.0,180.0,540.0");
        }
        QCOMPARE(app.gateway.count("SaveEntities", "Glucose"), 1);
        QCOMPARE(InsulineRateManager::getDefaultInsulineUnits(149), 2);
        QCOMPARE(InsulineRateManager::getDefaultInsulineUnits(150), 4);
        QCOMPARE(InsulineRateManager::getDefaultInsulineUnits(251), 0);
        QVERIFY(!app->hasPopup());

        // A copy that an editor held all along still reaches its own row.
        store(changed, 5, true);
        QTRY_COMPARE(local(), "1:0 4:0 5:1");
        QCOMPARE(remote(app), "1 4 5 99");
    }

    void aFullSynchronisationTakesRowsWhoseNumbersAreMissing()
    {
        TestApplication app;
        // Text and 9e999, which SQLite reads as infinity, become 0 locally and do not cost the
        // row. A NULL would be noticed, since it turns the whole joined expression into NULL and
        // group_concat skips it.
        app.gateway.execute("insert into glucose (userid, value, carbohydrates) "
                            "values (7, 120, 'n/d'), (7, 9e999, 10), (7, 140, 0)");
        app.gateway.execute("insert into insulinerate (userid, min, max, units) values (7, 0, 'abc', 2)");
        app.logIn();
        app.gateway.once("GetEntities", "Glucose").answerWithMember(2, "insulineunits", qQNaN());
        SyncronizeCloudManager::instance()->execute();
        QVERIFY(app.synchronise());

        QVERIFY(!app->hasPopup());
        QCOMPARE(app.value("select group_concat(value || '/' || carbohydrates || '/' || insulineunits, ' ') "
                           "from (select * from Glucose order by value)"),
                 "0.0/10.0/0.0 120.0/0.0/0.0 140.0/0.0/0.0");
        QCOMPARE(app.value("select min || '-' || max || ':' || units from InsulineRate"), "0.0-0.0:2.0");
    }

    void aFailedRunLosesAndDoublesNothing_data()
    {
        QTest::addColumn<QString>("failure");
        for (const char* failure :
             {"batch refused", "batch lost", "answer lost", "download fails", "download is no list",
              "download cannot be stored", "rows cannot be marked"})
            QTest::newRow(failure) << failure;
    }

    void aFailedRunLosesAndDoublesNothing()
    {
        QFETCH(QString, failure);
        TestApplication app;
        app.logIn();
        add(1);
        const auto changedLater = add(2);

        // A lost batch leaves the back end without the readings, while a lost answer leaves them
        // stored there although the run fails. The recovery below must come out the same for both.
        if (failure == "batch refused")
            app.gateway.once("SaveEntities", "Glucose").answer(3);
        else if (failure == "batch lost")
            app.gateway.once("SaveEntities", "Glucose").dropBeforeStoring();
        else if (failure == "answer lost")
            app.gateway.once("SaveEntities", "Glucose").dropAfterStoring();
        else if (failure == "download fails")
            app.gateway.once("GetEntities", "Glucose").fault();
        else if (failure == "download is no list")
            app.gateway.once("GetEntities", "Glucose").refuse();
        else if (failure == "download cannot be stored")
            app.gateway.once("GetEntities", "Glucose").holdBeforeStoring();
        else
            app.breakDatabase("update", "Glucose");

        // The database takes no more writes once the download is under way.
        QTimer readOnly;
        // Runs from the event loop while synchronise waits. Just one of the failures holds a call,
        // so for the others nothing happens here.
        QObject::connect(&readOnly, &QTimer::timeout, [&] {
            if (app.gateway.heldCount() == 1) {
                app.rows("pragma query_only = 1");
                app.gateway.release();
            }
        });
        readOnly.start(10);
        QVERIFY(!app.synchronise());
        readOnly.stop();
        app.rows("pragma query_only = 0");
        // Names with "cannot" are database failures and appear as errors, the gateway failures as
        // messages.
        QVERIFY(!(failure.contains("cannot") ? app->takeError() : app->takeMessage()).isEmpty());
        QVERIFY(!app->hasPopup());
        QCOMPARE(app.value("select group_concat(value) from Glucose"), "1.0,2.0");
        QCOMPARE(app.value("select count(*) from GlucoseRate"), 4);

        // If the failed run did store a first row, it is now gone from the back end, and the next
        // upload has to send that reading again.
        app.gateway.execute("delete from glucose where id = 1");
        app.restart();
        app.waitForMenus();
        store(changedLater, 3);
        QVERIFY(uploadPending());
        QCOMPARE(remote(app), "1 3");
        QVERIFY(app.synchronise());
        QCOMPARE(local(), "1:0 3:0");
        QCOMPARE(app.gateway.value("select count(*) from glucoserate"), 4);
    }

    void readingsAcceptedInARunThatFailsLaterGoAsChanges()
    {
        TestApplication app;
        app.logIn();
        const auto changed = add(1);
        const auto changedLater = add(2);
        app.gateway.once("GetEntities", "Glucose").fault();
        QVERIFY(!app.synchronise());
        QCOMPARE(app->takeMessage(), qtTrId("syncronizecloudmanager.failed"));
        QCOMPARE(remote(app), "1 2");
        // Their keys are unknown yet, and they are looked for on the back end before they go again.
        QCOMPARE(app.value("select count(*) from Glucose where id < 0 and mobileentitystate = 1"), 2);

        // Both ways of sending are tried, this one on saving and the other by the timer. Two
        // remote rows at the end show that the accepted readings were changed, not added again.
        store(changed, 3, true);
        QTRY_COMPARE(local(), "2:1 3:1");
        store(changedLater, 4);
        QVERIFY(uploadPending());
        QCOMPARE(local(), "3:1 4:1");
        QCOMPARE(remote(app), "3 4");
    }

    void whatIsStoredDuringARunSurvivesIt_data()
    {
        QTest::addColumn<QString>("heldCall");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("during the batch") << "SaveEntities" << true;
        QTest::newRow("during the download") << "GetEntities" << true;
        QTest::newRow("in a run that fails") << "SaveEntities" << false;
    }

    void whatIsStoredDuringARunSurvivesIt()
    {
        QFETCH(QString, heldCall);
        QFETCH(bool, succeeds);
        TestApplication app;
        app.logIn();
        const auto changed = add(1);
        app.gateway.once(heldCall, "Glucose").holdAfterStoring();
        if (!succeeds)
            app.gateway.once("GetEntities", "Glucose").fault();
        QSignalSpy finished(SyncronizeCloudManager::instance(), &SyncronizeCloudManager::finished);
        SyncronizeCloudManager::instance()->execute();
        QTRY_COMPARE(app.gateway.heldCount(), 1);

        // The reading changes from 1 to 2 while the run is still under way with the old value. The
        // run may not overwrite it, and both readings end in state 1 because they go up on their
        // own.
        store(changed, 2, true);
        add(3, true);
        app.gateway.release();
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first(), succeeds);
        QTRY_COMPARE(local(), "2:1 3:1");
        QCOMPARE(remote(app), "2 3");
    }
};

QTEST_MAIN(SynchronisationTest)
#include "SynchronisationTest.moc"

/*
 * Runs the meter driver against a simulated Bluetooth link and meter, and checks which results
 * reach the Glucose table, which are announced, and where the marker ends up. Bench logs a patient
 * in, makes a driver and collects what it announces; many tests write their course as a story of
 * words that play() carries out in order. A reading starts either from loadData(), which tells the
 * patient of a failure, or from the service, which keeps polling by itself. Faults are set on the
 * link, the meter or the database between two steps, so the order of the steps matters.
 */
#include "app/model/User.h"
#include "app/view/bluetooth/BluetoothManager.h"
#include "app/view/bluetooth/GlucoseAutoReaderManager.h"
#include "app/view/bluetooth/LifeScanUltraMini.h"
#include "mobileframework/view/Message.h"
#include "sqlite/parameters/Parameter.h"
#include "support/TestApplication.h"

#include <QTest>

using namespace app;
using namespace std::chrono_literals;
using platform::SimulatedMeter;
using sqlite::Parameter;
using Fault = SimulatedMeter::Fault;

namespace {

const QString DAY = "2025-06-20 ";

/// A patient with a meter, and a driver for it. Results are written "10:05=120" or "10:05:30=120".
struct Bench : testsupport::TestApplication {
    explicit Bench(const QString& meterName = SimulatedMeter::NAME)
    {
        logIn();
        User::current()->setGlucosemeter(meterName);
        driver = newDriver();
    }

    // The connection captures this Bench, so a driver made here must be destroyed before it.
    std::unique_ptr<LifeScanUltraMini> newDriver()
    {
        auto made = std::make_unique<LifeScanUltraMini>();
        QObject::connect(made.get(), &LifeScanUltraMini::getDataCompleted,
                         [this](const GlucoseMeterEvent& event) {
                             events.append(event.time.toString("HH:mm=") + QString::number(event.value));
                             // The row is looked up while the signal is being handled, so a driver
                             // must have stored a result before it announces it. Both sides write
                             // six significant digits at most, so 80.0 is "80" on each.
                             QCOMPARE(value("select date || ' ' || time || '=' || format('%g', value) from "
                                            "Glucose where rowid = ?",
                                            {event.rowid}),
                                      event.date.toString("yyyy-MM-dd ") + events.last());
                         });
        return made;
    }

    void measure(const QString& result)
    {
        // The 'Z' makes the time UTC, as in "2025-06-20 10:05:30Z"; without it Qt would take it as
        // local time.
        const auto taken = QDateTime::fromString(DAY + result.section('=', 0, 0) + 'Z', Qt::ISODate);
        QVERIFY(link.meter.addRecord(taken, result.section('=', 1).toInt()));
    }

    // loadData() returns before the results are in, so the event loop has to run until the driver
    // is done. A finished read must also have let go of the connection, whether it succeeded or
    // not.
    void read()
    {
        driver->loadData();
        QTRY_VERIFY(!driver->isReading());
        QVERIFY(!link.isConnected());
    }

    /// Words: a result is measured, "typed:" and a result is typed in; "marker:" sets the marker's minute;
    /// "read", "edit" and "delete" (every reading), and "swap" (for an empty meter).
    void play(const QString& story)
    {
        for (const QString& word : story.split(' ')) {
            // Everything after the first colon, so "typed:12:00=200" gives "12:00=200". For a
            // measured result such as "08:00=80" it is a useless "00=80", which is not looked at.
            const QString rest = word.section(':', 1);
            // Whatever matches none of the commands is taken for a measured result, so a new
            // command needs its branch before the last one.
            if (word == "read")
                read();
            else if (word == "edit")
                rows("update Glucose set time = '23:00', value = 1");
            else if (word == "delete")
                rows("delete from Glucose");
            else if (word == "swap")
                QFile::remove(device->storageFolder().filePath(SimulatedMeter::FILE_NAME));
            else if (word.startsWith("marker:"))
                Parameter::setValue(MeterMarker::KEY, DAY + rest);
            else if (word.startsWith("typed:"))
                rows("insert into Glucose (date, time, value) values (?, ?, ?)",
                     {DAY.trimmed(), rest.section('=', 0, 0), rest.section('=', 1).toDouble()});
            else
                measure(word);
        }
    }

    void waitForPolls(int count)
    {
        // Counts requests that the meter receives, not reads, and one read may make several. The
        // goal is fixed on entry, so the list must not be cleared while this waits.
        const qsizetype requests = link.meter.requests.size() + count;
        QTRY_VERIFY(link.meter.requests.size() >= requests);
    }

    static QString diary()
    {
        // With no rows group_concat gives null, which becomes an empty string. The expected texts
        // list the rows in the order they were stored, not by time.
        return value("select group_concat(time || '=' || format('%g', value), ' ') from Glucose").toString();
    }
    // A marker of DAY is cut to its minute, "09:00"; one of another day would keep its date and
    // fail the comparison.
    static QString marker() { return Parameter::getValue(MeterMarker::KEY).remove(DAY); }

    platform::SimulatedBluetooth& link = device->bluetooth();
    // Declared before the driver and so destroyed after it, since the driver's signal appends
    // here.
    QStringList events;
    std::unique_ptr<LifeScanUltraMini> driver;
};

} // namespace

class MeterDriverTest : public QObject {
    Q_OBJECT

private slots:
    void eachResultIsStoredOnce_data()
    {
        QTest::addColumn<QString>("story");
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("marker");
        const auto row = [](const char* name, const char* story, const char* diary, const char* events,
                            const char* marker) {
            QTest::newRow(name) << story << diary << events << marker;
        };

        row("empty meter", "read", "", "", "");
        // A first read takes the newest record alone: 08:00 is passed over for good.
        row("first read", "08:00=80 09:00=90 read", "09:00=90", "09:00=90", "09:00");
        // Later reads store everything past the marker but announce just the newest: 09:00 gets
        // into the diary without an event.
        row("several", "08:00=80 read 09:00=90 10:00=100 read", "08:00=80 09:00=90 10:00=100",
            "08:00=80 10:00=100", "10:00");
        // A typed reading does not move the marker, so the one at 12:00 does not hide the meter's
        // older 08:00.
        row("newer typed reading", "typed:12:00=200 08:00=80 read", "12:00=200 08:00=80", "08:00=80",
            "08:00");
        // A result that was typed in as well is not stored twice. Being the newest, it leaves
        // nothing to announce, and 09:00 is stored silently, yet the marker moves on to 10:00.
        row("typed too", "08:00=80 read 09:00=90 10:00=100 typed:10:00=100 read",
            "08:00=80 10:00=100 09:00=90", "08:00=80", "10:00");
        // The marker moves even though nothing was stored, so the result does not come back once
        // the typed row is deleted.
        row("typed too, then deleted", "08:00=80 typed:08:00=80 read delete", "", "", "08:00");
        // The row no longer resembles the meter's record, so finding 08:00 again cannot depend on
        // what the diary holds.
        row("edited", "08:00=80 read edit read 09:00=90 read", "23:00=1 09:00=90", "08:00=80 09:00=90",
            "09:00");
        // The marker keeps minutes only, so equal minutes alone do not make a result old: 85 is
        // stored although the marker already says 08:00.
        row("same minute", "08:00:05=80 read 08:00:50=85 read", "08:00=80 08:00=85", "08:00=80 08:00=85",
            "08:00");
        // Deleted results stay away while a new one of the same minute still comes in.
        row("same minute, deleted", "08:00=80 read 08:00=85 read delete read 08:00=88 read", "08:00=88",
            "08:00=80 08:00=85 08:00=88", "08:00");
        row("same minute, before the first read", "08:00=80 08:00=85 read", "08:00=85", "08:00=85", "08:00");
        // Two results equal in minute and value count as one.
        row("same minute and value", "07:00=70 read 08:00:05=80 08:00:50=80 read", "07:00=70 08:00=80",
            "07:00=70 08:00=80", "08:00");
        // What is new follows the order in which the meter recorded it, not its clock: 09:35 and
        // 09:40 are stored after 10:30, and the marker goes back to 09:40.
        row("clock set back", "10:00=100 read 10:30=105 09:35=93 09:40=94 read",
            "10:00=100 10:30=105 09:35=93 09:40=94", "10:00=100 09:40=94", "09:40");
        row("clock set back, deleted", "10:00=100 read 09:10=91 read delete read 09:20=92 read", "09:20=92",
            "10:00=100 09:10=91 09:20=92", "09:20");
        // The other meter has no record at the marker's 10:00. The newest one before it, 09:00, is
        // taken along with the later ones, and 08:00 is left.
        row("another meter", "10:00=100 read swap 08:00=80 09:00=90 11:00=110 read",
            "10:00=100 09:00=90 11:00=110", "10:00=100 11:00=110", "11:00");
        // A result taken once is not taken again, even though its row is deleted and another meter
        // has been read since.
        row("the first meter again", "10:00=100 read swap 11:00=110 read delete swap 10:00=100 read", "",
            "10:00=100 11:00=110", "11:00");
        // Here the marker is set by hand with no reading taken before it. A record of its very
        // minute counts as already taken, and so does the older one.
        row("only a marker, equal", "marker:09:00 08:00=80 09:00=90 read", "", "", "09:00");
        // Of two results in the marker's minute the first counts as taken; 95 is stored as new.
        row("only a marker, passed", "marker:09:00 08:00=80 09:00=90 09:00=95 10:00=100 read",
            "09:00=95 10:00=100", "10:00=100", "10:00");
        // As with another meter: no record at 09:30, so 09:00 is taken too.
        row("only a marker, between", "marker:09:30 08:00=80 09:00=90 10:00=100 read", "09:00=90 10:00=100",
            "10:00=100", "10:00");
        row("only a marker, before all", "marker:07:00 08:00=80 read", "08:00=80", "08:00=80", "08:00");
    }

    void eachResultIsStoredOnce()
    {
        QFETCH(QString, story);
        Bench bench;
        bench.play(story);
        // One more read follows the story and must find nothing new: it costs a single request and
        // leaves diary, events and marker as expected. Where a story ends in "delete", a result
        // that wrongly came back would show here.
        bench.link.meter.requests.clear();
        bench.read();

        QCOMPARE(bench.link.meter.requests, {"020A03051F0000034B5F"});
        QTEST(bench.diary(), "diary");
        QTEST(bench.events.join(' '), "events");
        QTEST(bench.marker(), "marker");
        QVERIFY(!bench->hasPopup());
    }

    void aReadTakesFiftyRecordsAtMost()
    {
        Bench bench;
        // Sets the marker, because a first read would take the newest record alone and never come
        // near the limit.
        bench.play("07:00=70 read delete");
        for (int minute = 0; minute < 55; ++minute)
            bench.measure(QTime(8, minute).toString("HH:mm=") + QString::number(100 + minute));
        // The records run from 08:00 to 08:54. The newest 50 start at 08:05, and the second read
        // does not go back for the five older ones.
        bench.play("read read");
        QCOMPARE(bench.value("select count(*) || ' ' || min(time) from Glucose "
                             "where mobileentitystate = 2 and userid = 7"),
                 "50 08:05");
        // The rows wait in state 2; reading the meter has sent none of them.
        QCOMPARE(bench.gateway.count("SaveEntity", "Glucose"), 0);
    }

    void resultsAreStoredInThePatientsUnit_data()
    {
        QTest::addColumn<QString>("story");
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("events");
        // Values are divided by about 18 and rounded to one decimal: 123 gives 6.8 and 600 gives
        // 33.3. The typed 3.9 matches the meter's 70, so 09:00 is stored once.
        QTest::newRow("converted") << "08:00=123 read 09:00=70 10:00=600 typed:09:00=3.9 read"
                                   << "08:00=6.8 09:00=3.9 10:00=33.3"
                                   << "08:00=6.8 10:00=33.3";
        // 120 and 121 both become 6.7, yet they are two results and both are stored. Comparing
        // converted values would lose one.
        QTest::newRow("one minute, one read") << "07:00=70 read 11:58:05=120 11:58:40=121 read"
                                              << "07:00=3.9 11:58=6.7 11:58=6.7"
                                              << "07:00=3.9 11:58=6.7";
        QTest::newRow("one minute, two reads") << "11:58:05=120 read 11:58:40=121 read"
                                               << "11:58=6.7 11:58=6.7"
                                               << "11:58=6.7 11:58=6.7";
        // One typed 6.7 accounts for just one of the two results, so the diary ends with two rows.
        // Neither is announced.
        QTest::newRow("one minute, typed") << "07:00=70 read typed:11:58=6.7 11:58:05=120 11:58:40=121 read"
                                           << "07:00=3.9 11:58=6.7 11:58=6.7"
                                           << "07:00=3.9";
    }

    void resultsAreStoredInThePatientsUnit()
    {
        QFETCH(QString, story);
        Bench bench;
        // Has to be set before the story, as results are converted when they are stored.
        User::current()->setUnit(1);
        bench.play(story);
        QTEST(bench.diary(), "diary");
        QTEST(bench.events.join(' '), "events");
    }

    void aResultThatNoMeterGivesIsLeftOut_data()
    {
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("events");
        // 600 is still stored, as the "converted" row above shows; 601 is left out. Since the
        // newest result is the one left out, 09:00 is stored but not announced.
        QTest::newRow("above the range") << "09:00=90 10:00=601"
                                         << "08:00=80 09:00=90"
                                         << "08:00=80";
        QTest::newRow("far above it") << "09:00=90 10:00=70000"
                                      << "08:00=80 09:00=90"
                                      << "08:00=80";
        QTest::newRow("0") << "09:00=90 10:00=0"
                           << "08:00=80 09:00=90"
                           << "08:00=80";
        // A bad result in the middle does not stop the read: the later ones are stored and the
        // newest is announced.
        QTest::newRow("among new ones") << "09:00=0 10:00=100 11:00=110"
                                        << "08:00=80 10:00=100 11:00=110"
                                        << "08:00=80 11:00=110";
    }

    void aResultThatNoMeterGivesIsLeftOut()
    {
        QFETCH(QString, results);
        Bench bench;
        bench.play("08:00=80 read " + results);
        bench.driver->loadData();
        QTRY_VERIFY(!bench.driver->isReading());
        QCOMPARE(bench->takeMessage(), qtTrId("lifescanultramini.leftout").replace("{0}", "1"));

        // The marker has moved past it: it is neither met nor told of again.
        bench.link.serviceSecond = 1ms;
        bench.driver->startService();
        bench.waitForPolls(6);
        bench.driver->stopService();
        QVERIFY(!bench->hasPopup());
        QTEST(bench.diary(), "diary");
        QTEST(bench.events.join(' '), "events");
        // A good result that comes later is read as usual, without a second message.
        bench.play("12:00=120 read");
        QCOMPARE(bench.events.last(), "12:00=120");
        QVERIFY(!bench->hasPopup());
    }

    void aBrokenReadStoresNothingAndTheNextOneAll()
    {
        Bench bench;
        // The first read puts the marker at 08:00, so two results are due, and a read that kept
        // part of them would show in the diary.
        bench.play("08:00=80 read delete 09:00=90 10:00=100");
        bench.link.meter.soundRecords = 1;
        for (const Fault fault : {Fault::Corrupt, Fault::Truncated, Fault::Unreachable, Fault::Silent}) {
            bench.link.meter.fault = fault;
            bench.driver->loadData();
            // A failing read may take longer to end than the five seconds that QTRY_VERIFY waits
            // by default.
            QTRY_VERIFY_WITH_TIMEOUT(!bench.driver->isReading(), 20'000);
            auto* message = bench->waitForPopup<mobileframework::Message>();
            QVERIFY(message);
            QCOMPARE(message->property("title").toString(), qtTrId("glucoseeditview.readmeter"));
            // All four faults give the same message, and just one of it.
            QCOMPARE(bench->takeMessage(), qtTrId("bluetoothmanager.connectionfail"));
            QVERIFY(!bench->hasPopup() && !bench.link.isConnected());
        }
        bench.link.meter.fault = Fault::None;
        // Now the link works and storing fails. The marker must stay at 08:00, or the two results
        // would be passed over by the next read.
        bench.breakDatabase("insert", "Glucose");
        bench.read();
        QVERIFY(bench->takeError().contains("disk is full"));
        QCOMPARE(bench.diary() + bench.marker(), "08:00");

        bench.mendDatabase();
        bench.read();
        QCOMPARE(bench.diary(), "09:00=90 10:00=100");
        QCOMPARE(bench.events.join(' '), "08:00=80 10:00=100");
    }

    void aReadWhoseMarkerCannotBeWrittenStoresNothing()
    {
        // Left behind its readings, the marker would make the next read a device's first, which takes the
        // newest record alone: those between would be passed over after a read that said it had taken them.
        Bench bench;
        // Not read yet, so the read that fails below is the device's first.
        bench.play("08:00=80");
        bench.breakParameters("insert");
        bench.read();
        QVERIFY(bench->takeError().contains("disk is full"));
        QCOMPARE(bench.diary() + bench.marker() + bench.events.join(' '), "");

        bench.mendDatabase();
        // Nothing was kept of the failed read, so this one is a first read again: it takes 09:00
        // alone, and the next one takes both 10:00 and 11:00.
        bench.play("09:00=90 read 10:00=100 11:00=110 read");
        QCOMPARE(bench.diary(), "09:00=90 10:00=100 11:00=110");
        QCOMPARE(bench.events.join(' '), "09:00=90 11:00=110");
    }

    void theServiceOutlastsFailuresAndTellsOfAnErrorOnce()
    {
        Bench bench;
        // Shortens the service's waits so that many polls fit into the test.
        bench.link.serviceSecond = 1ms;
        bench.play("08:00=80 read delete 09:00=90 10:00=100");
        bench.link.meter.soundRecords = 1;
        bench.link.meter.fault = Fault::Silent;
        bench.driver->startService();
        bench.waitForPolls(2);
        // A failure pauses the service but does not end it: the polls awaited below come without
        // another startService().
        QVERIFY(bench.link.isServicePaused());

        bench.link.meter.fault = Fault::Corrupt;
        QTRY_VERIFY_WITH_TIMEOUT(bench.link.meter.requests.size() > 8, 20'000);
        // Unlike loadData(), the service shows no message when the connection fails.
        QVERIFY(!bench->hasPopup());

        bench.breakDatabase("insert", "Glucose");
        bench.link.meter.fault = Fault::None;
        // Enough requests for the storing to fail repeatedly, while there is just one error to
        // take.
        bench.waitForPolls(12);
        bench->takeError();
        QVERIFY(!bench->hasPopup());

        bench.mendDatabase();
        // The service was not started again: it takes up both results by itself once the database
        // works.
        bench.waitForPolls(8);
        QCOMPARE(bench.diary(), "09:00=90 10:00=100");
        QCOMPARE(bench.events.join(' '), "08:00=80 10:00=100");
    }

    void thereIsOneReadAtATime()
    {
        Bench bench;
        bench.link.serviceSecond = 0ms;
        bench.play("08:00=80 read delete 09:00=90 10:00=100 11:00=110");
        bench.link.meter.requests.clear();
        // Not made by newDriver(), so whatever it announces would not appear in the events.
        LifeScanUltraMini poller;
        const auto second = bench.newDriver();

        bench.driver->loadData();
        poller.startService();
        second->loadData();
        // While the first driver reads, loadData() on another one starts nothing and does not
        // queue.
        QVERIFY(!second->isReading());
        QTRY_COMPARE(bench.events.join(' '), "08:00=80 11:00=110");
        bench.waitForPolls(2);
        // A read with nothing new consists of this one request. Two of them among the first five
        // are the driver's read and the service's poll, which follows it. The wait above makes
        // sure that there are five to take.
        QCOMPARE(bench.link.meter.requests.first(5).join("").count("020A03051F0000034B5F"), 2);
        QCOMPARE(bench.diary(), "09:00=90 10:00=100 11:00=110");
    }

    void theReaderPollsOnlyWhereTheSettingsAskForIt_data()
    {
        QTest::addColumn<int>("usekeyboard");
        QTest::addColumn<QString>("meter");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("polls");
        const QString meter = SimulatedMeter::NAME;
        // Polling needs all four conditions; each row below changes one of them.
        QTest::newRow("automatic") << 0 << meter << 0 << true << true;
        QTest::newRow("readings typed in") << 1 << meter << 0 << true << false;
        QTest::newRow("manual") << 0 << meter << 1 << true << false;
        QTest::newRow("no meter chosen") << 0 << QString() << 0 << true << false;
        QTest::newRow("no Bluetooth") << 0 << meter << 0 << false << false;
    }

    void theReaderPollsOnlyWhereTheSettingsAskForIt()
    {
        QFETCH(int, usekeyboard);
        QFETCH(QString, meter);
        QFETCH(int, mode);
        QFETCH(bool, supported);
        Bench bench;
        if (!supported) {
            // Both are switched off, because an adapter that is on passes for supported whatever
            // this flag says, as theLinkTellsWhatIsAmiss() shows.
            bench.link.supported = false;
            bench.link.enabled = false;
            BluetoothManager::init();
        }
        const auto user = User::current();
        user->setUsekeyboard(usekeyboard);
        user->setGlucosemeter(meter);
        user->setBluetoothmode(mode);
        // start() goes by the user's settings as they are now, so they are set first.
        GlucoseAutoReaderManager::start();
        QTEST(GlucoseAutoReaderManager::isRunning(), "polls");
        QTEST(bench.link.isServiceRunning(), "polls");
        QVERIFY(!bench->hasPopup());

        // Settings that no longer ask for it, as a login may bring, stop it at the next start.
        user->setUsekeyboard(1);
        GlucoseAutoReaderManager::start();
        QVERIFY(!GlucoseAutoReaderManager::isRunning() && !bench.link.isServiceRunning());
        GlucoseAutoReaderManager::stop();
    }

    void theLinkTellsWhatIsAmiss()
    {
        Bench bench{QString()};
        // Without a meter's name the read ends at once, with a message and no connection.
        bench.read();
        QCOMPARE(bench->takeMessage(), qtTrId("bluetoothmanager.devicenameempty"));

        bench.link.supported = false;
        bench.link.calls.clear();
        BluetoothManager::init();
        QVERIFY(BluetoothManager::isSupported());
        // The adapter is switched off once and on again. The latter happens after init() has
        // returned, hence the wait.
        QTRY_VERIFY(bench.link.calls.endsWith({"enable"}) && bench.link.enabled);
        QCOMPARE(bench.link.calls.count(QVariantList{"disable"}), 1);

        bench.link.enabled = false;
        BluetoothManager::init();
        // With false the question is silent. Asked without an argument, the same state brings up
        // the message, so the silent form is checked first.
        QVERIFY(!BluetoothManager::isSupported(false) && !bench->hasPopup());
        QVERIFY(!BluetoothManager::isSupported());
        QCOMPARE(bench->takeMessage(), qtTrId("bluetoothmanager.notsupported"));
    }

    void aReadSwitchesTheAdapterOn()
    {
        Bench bench;
        // The read has to switch the adapter on before it connects; no call of the test does so.
        bench.link.enabled = false;
        bench.play("08:00=80 read");
        QCOMPARE(bench.diary(), "08:00=80");

        bench.link.enabled = false;
        BluetoothManager::enable();
        QTRY_VERIFY(bench.link.enabled);
        QVERIFY(bench.link.calls.endsWith({"enable"}));
    }
};

QTEST_MAIN(MeterDriverTest)
#include "MeterDriverTest.moc"

/*
 * Tests when SlotSwitcher asks the device for a SIM slot, when it reports the switch and when it
 * calls back. The tests read the requests from the simulated device's list of switches and count
 * the reports with a signal spy. With support, reports come through the event loop and have to be
 * waited for; without it, those of the dedicated slots come within the call. Separate switchers
 * affect each other: one that holds the dedicated slot delays another's return to the user's slot.
 */
#include "slotswitcher/SlotSwitcher.h"
#include "support/TestDevice.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

using platform::DeviceProfile;
using slotswitcher::SlotSwitcher;
using testsupport::TestDevice;

class SlotSwitcherTest : public QObject {
    Q_OBJECT
private slots:
    // On iOS the system alone rules switching out, as the answer is true. The text "true" would
    // convert to a true boolean, so the last row fails if the switcher converts the answer without
    // checking its type.
    void withoutSupportADedicatedSlotIsThereAtOnce_data()
    {
        QTest::addColumn<bool>("android");
        QTest::addColumn<QVariant>("initialized");
        QTest::newRow("iOS") << false << QVariant(true);
        QTest::newRow("refused") << true << QVariant(false);
        QTest::newRow("no boolean") << true << QVariant("true");
    }

    void withoutSupportADedicatedSlotIsThereAtOnce()
    {
        QFETCH(bool, android);
        QFETCH(QVariant, initialized);
        TestDevice device({.system = android ? DeviceProfile::System::Android : DeviceProfile::System::Ios});
        device->simSlots().supported = initialized;
        SlotSwitcher switcher;
        const QSignalSpy finished(&switcher, &SlotSwitcher::slotSwitchFinished);
        int calls = 0;

        // The user's slot brings no report here, the two dedicated ones bring one each before
        // their calls return: 2 reports and 1 callback, with no wait.
        switcher.switchUserSlot();
        QCOMPARE(finished.size(), 0);
        switcher.switchDedicatedNetworkSlot();
        switcher.switchDedicatedDataSlot(this, [&] { ++calls; });
        QCOMPARE(finished.size(), 2);
        QCOMPARE(calls, 1);
        QVERIFY(device->simSlots().switches.isEmpty());
    }

    // Each callback notes how many reports had gone out when it ran. The second and third of four
    // switches have one, so {2, 3} means that each ran once, right after its own report.
    void aCallbackWaitsForItsOwnSwitchAndRunsOnce()
    {
        TestDevice device;
        SlotSwitcher switcher;
        const QSignalSpy finished(&switcher, &SlotSwitcher::slotSwitchFinished);
        QList<qsizetype> calledAtReport;
        const auto note = [&] { calledAtReport << finished.size(); };

        switcher.switchUserSlot();
        switcher.switchDedicatedNetworkSlot(this, note);
        switcher.switchDedicatedDataSlot(this, note);
        switcher.switchUserSlot();
        QCOMPARE(finished.size(), 0);

        QTRY_COMPARE(finished.size(), 4);
        QCOMPARE(calledAtReport, QList<qsizetype>({2, 3}));
        QCOMPARE(device->simSlots().switches, QStringList({"switchUserSlot", "switchDedicatedNetworkSlot",
                                                           "switchDedicatedDataSlot", "switchUserSlot"}));
    }

    // The first callback loses its context before the switch is reported and must not run. The
    // second destroys the switcher from within, so the switcher may not touch its members after
    // that call, and the third, still waiting, must never run.
    void eitherSideMayGoMeanwhile()
    {
        TestDevice device;
        auto switcher = std::make_unique<SlotSwitcher>();
        auto context = std::make_unique<QObject>();
        int calls = 0;
        switcher->switchDedicatedNetworkSlot(context.get(), [&] { ++calls; });
        switcher->switchDedicatedNetworkSlot(this, [&] { switcher.reset(); });
        switcher->switchDedicatedNetworkSlot(this, [&] { ++calls; });
        context.reset();

        QTRY_VERIFY(!switcher);
        // Leaves time for a stray callback to show itself before the count is compared.
        QTest::qWait(30);
        QCOMPARE(calls, 0);
    }

    // The count runs through the whole test, so each expected number builds on the one before. It
    // is compared without a wait, as a request reaches the device within the call.
    void theUsersSlotWaitsForTheLastExchange()
    {
        TestDevice device;
        const QStringList& switches = device->simSlots().switches;
        const auto userSlots = [&] { return switches.count("switchUserSlot"); };
        SlotSwitcher login;
        SlotSwitcher upload;
        login.switchDedicatedNetworkSlot();
        upload.switchDedicatedNetworkSlot();

        upload.switchUserSlot();
        QCOMPARE(userSlots(), 0);
        login.switchUserSlot();
        QCOMPARE(userSlots(), 1);

        // Asked for again and given back once more: each end is counted once.
        upload.switchDedicatedNetworkSlot();
        // The first call gives the slot back; the second, with nothing held any more, still asks
        // the device: 1 + 2 = 3.
        upload.switchUserSlot();
        upload.switchUserSlot();
        QCOMPARE(userSlots(), 3);

        // One that gives nothing back holds the slot all the same while it lasts, and then gives it back
        // for those that asked; one that goes meanwhile asks for nothing.
        login.switchDedicatedNetworkSlot();
        upload.switchDedicatedNetworkSlot();
        upload.switchUserSlot();
        // The release asks for nothing itself but ends the last hold, so the wish that upload left
        // waiting is carried out: 3 + 1 = 4.
        login.release();
        QCOMPARE(userSlots(), 4);
        {
            // Holds the slot while login wants to give it back, and is destroyed at the end of the
            // block; neither adds a switch.
            SlotSwitcher sos;
            sos.switchDedicatedDataSlot();
            login.switchDedicatedNetworkSlot();
            login.switchUserSlot();
        }
        QCOMPARE(userSlots(), 4);

        // An exchange that starts after another has ended leaves that one's wish for the user's slot.
        login.switchDedicatedNetworkSlot();
        upload.switchDedicatedNetworkSlot();
        upload.switchUserSlot();
        login.switchDedicatedNetworkSlot();
        upload.switchDedicatedNetworkSlot();
        login.release();
        // Neither release wishes for the user's slot, so the fifth switch comes from a wish made
        // earlier.
        upload.release();
        QCOMPARE(userSlots(), 5);

        // The application that becomes inactive gives the slot back whoever holds it, and holds nothing.
        SlotSwitcher application(nullptr, SlotSwitcher::Role::Application);
        application.switchDedicatedNetworkSlot();
        upload.switchDedicatedNetworkSlot();
        // Goes through at once although upload still holds the slot, and does not use up upload's
        // own return, which makes it 7.
        application.switchUserSlot();
        QCOMPARE(userSlots(), 6);
        upload.switchUserSlot();
        QCOMPARE(userSlots(), 7);
    }

    // The first report takes 10.5 s, so the time limit ends that switch. Its callback starts a
    // second one of 1.5 s, and the late report falls about half a second into it.
    void aSwitchThatIsNeverReportedCountsAsDoneAfterTenSeconds()
    {
        TestDevice device;
        SlotSwitcher switcher;
        const QSignalSpy finished(&switcher, &SlotSwitcher::slotSwitchFinished);
        QElapsedTimer waited;
        qint64 calledAfter = -1;
        qint64 nextCalledAfter = -1;
        waited.start();
        // Its report comes after all, just after the time limit: it must not end the next switch.
        device->simSlots().switchTime = 10500ms;
        switcher.switchDedicatedDataSlot(this, [&] {
            calledAfter = waited.elapsed();
            device->simSlots().switchTime = 1500ms;
            switcher.switchDedicatedNetworkSlot(this, [&] { nextCalledAfter = waited.elapsed(); });
        });

        QTRY_VERIFY_WITH_TIMEOUT(calledAfter >= 0, 12000);
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(calledAfter >= 9500, qPrintable(QString::number(calledAfter)));
        QTRY_VERIFY_WITH_TIMEOUT(nextCalledAfter >= 0, 5000);
        // Ended by the late report, the second switch would last only about 500 ms. A timer 5 %
        // early takes 75 ms off 1500, which 1400 allows for.
        QVERIFY2(nextCalledAfter - calledAfter >= 1400, qPrintable(QString::number(nextCalledAfter)));
        QCOMPARE(finished.size(), 2);
    }
};

QTEST_GUILESS_MAIN(SlotSwitcherTest)
#include "SlotSwitcherTest.moc"

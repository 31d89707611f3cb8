#include "slotswitcher/SlotSwitcher.h"
#include "support/TestDevice.h"

#include <QSignalSpy>
#include <QTest>

using platform::DeviceProfile;
using slotswitcher::SlotSwitcher;
using testsupport::TestDevice;

class SlotSwitcherTest : public QObject {
    Q_OBJECT
private slots:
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

        switcher.switchUserSlot();
        QCOMPARE(finished.size(), 0);
        switcher.switchDedicatedNetworkSlot();
        switcher.switchDedicatedDataSlot(this, [&] { ++calls; });
        QCOMPARE(finished.size(), 2);
        QCOMPARE(calls, 1);
        QVERIFY(device->simSlots().switches.isEmpty());
    }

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
        QTest::qWait(30);
        QCOMPARE(calls, 0);
    }
};

QTEST_GUILESS_MAIN(SlotSwitcherTest)
#include "SlotSwitcherTest.moc"

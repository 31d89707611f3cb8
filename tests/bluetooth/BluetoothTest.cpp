/*
 * Drives Bluetooth against the simulated adapter and meter of a TestDevice. A test usually builds
 * a Link, connects, sends a request frame through ask() and compares the hex text that comes back
 * by the returnData signal. Through native and meter it reaches the other side of the link, to
 * read the log of calls or to set a fault. Answers arrive through the event loop, so a test has to
 * wait before it looks.
 */
#include "bluetooth/Bluetooth.h"
#include "support/TestDevice.h"

#include <QSignalSpy>
#include <QTest>

using bluetooth::Bluetooth;
using bluetooth::BluetoothDataEvent;
using platform::SimulatedMeter;
using testsupport::TestDevice;
using namespace std::chrono_literals;

namespace {

constexpr char ASK_NEWEST[] = "020A03051F0000034B5F";
constexpr char ASK_SECOND[] = "020A00051F0100039BA6";
constexpr char ASK_THIRD[] = "020A03051F0200032B31";
/// What a real meter sent for 2025-06-20 16:05, result 76.
constexpr char CAPTURED_ANSWER[] = "02060603CD410210010506AC8655684C00000003860B";

/// A link to a meter that holds the captured result and, as its newest, 123.
struct Link {
    Link()
    {
        meter.addRecord(QDateTime({2025, 6, 20}, {16, 5}), 76);
        meter.addRecord(QDateTime({2025, 6, 21}, {8, 0}), 123);
        // ask() waits only 20 ms, so the simulated delays are cut to one millisecond.
        native.reportTime = 1ms;
        native.serviceSecond = 1ms;
        QObject::connect(&bluetooth, &Bluetooth::returnData, &bluetooth,
                         [this](const BluetoothDataEvent& event) { answers << event.data; });
    }

    bool connect(const QString& name = SimulatedMeter::NAME)
    {
        // Both spies exist before the call, so that a signal sent during it counts too. A refusal
        // ends the wait at once; a timeout also gives false.
        const QSignalSpy success(&bluetooth, &Bluetooth::connectionSuccess);
        const QSignalSpy failure(&bluetooth, &Bluetooth::connectionFail);
        bluetooth.connect(name);
        return QTest::qWaitFor([&] { return success.size() + failure.size() > 0; }) && failure.isEmpty();
    }

    /// Empty when the meter stays silent.
    QString ask(const QString& frame)
    {
        answers.clear();
        bluetooth.sendData(frame);
        // Silence sends no signal to wait for, so the wait has a fixed length.
        QTest::qWait(20);
        QCoreApplication::processEvents();
        // The plus sign makes a surplus answer visible, since no hex frame contains one.
        return answers.join('+');
    }

    // The order matters: native and meter are references into device, which must be built first
    // and outlive bluetooth.
    TestDevice device;
    platform::SimulatedBluetooth& native = device->bluetooth();
    SimulatedMeter& meter = native.meter;
    Bluetooth bluetooth;
    QStringList answers;
};

QString resultOf(const QString& answer)
{
    // Two characters make a byte, so this takes bytes 15 to 18, lowest first: 4C000000 is 76.
    return answer.mid(30, 8);
}

} // namespace

class BluetoothTest : public QObject {
    Q_OBJECT
private slots:
    void onlyAndroidHasTheLink()
    {
        TestDevice device({.system = platform::DeviceProfile::System::Ios});
        Bluetooth bluetooth;
        QVERIFY(!bluetooth.isSupported());
        bluetooth.stopService();
        QVERIFY(device->bluetooth().calls.isEmpty());
    }

    void supportIsAskedAfreshAndDefaultsAreSent()
    {
        Link link;
        QVERIFY(link.bluetooth.isSupported());
        link.native.supported = 1;
        QVERIFY(!link.bluetooth.isSupported());

        link.bluetooth.sendData("00");
        QCOMPARE(link.native.calls.last(), QVariantList({"sendData", "00", "FORMAT_HEX_STRING", 0}));
        link.bluetooth.startService("m", "00");
        QCOMPARE(link.native.calls.last(),
                 QVariantList({"startService", "m", "00", "FORMAT_HEX_STRING", 0, 5}));
    }

    void aConnectionNeedsTheAdapterAndTheMeter()
    {
        Link link;
        QCOMPARE(link.bluetooth.getPairedDevices(), QStringList{SimulatedMeter::NAME});
        link.bluetooth.disable();
        // The spy is made after disable() has returned, so the signal has to come later, from the
        // event loop.
        QVERIFY(QSignalSpy(&link.bluetooth, &Bluetooth::disablingFinished).wait());
        QVERIFY(!link.bluetooth.isEnabled());
        QVERIFY(!link.connect());

        link.bluetooth.enable();
        QVERIFY(QSignalSpy(&link.bluetooth, &Bluetooth::enablingFinished).wait());
        QVERIFY(!link.connect("Headset"));
        QVERIFY(link.connect());
        link.bluetooth.disconnect();
        QCOMPARE(link.ask(ASK_NEWEST), "");
        link.meter.fault = SimulatedMeter::Fault::Unreachable;
        QVERIFY(!link.connect());
    }

    void theMeterAnswersSoundRequestsFromItsFile()
    {
        Link link;
        QVERIFY(link.connect());
        QCOMPARE(link.ask(ASK_SECOND), CAPTURED_ANSWER);
        QCOMPARE(resultOf(link.ask(ASK_NEWEST)), "7B000000");
        // The meter holds two records. A request for a third is still answered, with zeros in the
        // result and the four bytes before it.
        QCOMPARE(link.ask(ASK_THIRD).mid(22, 16), QString(16, '0'));
        QCOMPARE(link.ask("020A03051F0000034B5E"), "");
        QCOMPARE(link.ask("020A"), "");

        QFile file(link.device->storageFolder().filePath(SimulatedMeter::FILE_NAME));
        QVERIFY(file.open(QIODevice::Append));
        // Appended while the link is up, so the meter must read the file again. The impossible day
        // and the note must not displace 300, or 2C01 with the lowest byte first, as the newest.
        file.write("2025-06-21 09:00  300\r\n2025-02-31 09:00 1\n# a note");
        file.close();
        QCOMPARE(resultOf(link.ask(ASK_NEWEST)), "2C010000");
    }

    void aFaultyMeterSpoilsItsAnswers()
    {
        Link link;
        QVERIFY(link.connect());
        link.meter.soundRecords = 1;
        link.meter.fault = SimulatedMeter::Fault::Silent;
        QCOMPARE(link.ask(ASK_NEWEST).size(), 44);
        QCOMPARE(link.ask(ASK_SECOND), "");
        link.meter.fault = SimulatedMeter::Fault::Corrupt;
        // Only the lowest byte of the result changes; the end of the frame stays as it was.
        QCOMPARE(link.ask(ASK_SECOND), QString(CAPTURED_ANSWER).replace("684C", "680C"));
        link.meter.fault = SimulatedMeter::Fault::Truncated;
        // 32 of 44 characters: the frame breaks off after the first byte of the result.
        QCOMPARE(link.ask(ASK_SECOND), QString(CAPTURED_ANSWER).left(32));
    }

    void theServicePollsUnlessPausedOrStopped()
    {
        Link link;
        link.bluetooth.startService(SimulatedMeter::NAME, ASK_NEWEST);
        QTRY_VERIFY(link.answers.size() >= 2);

        link.bluetooth.pauseService();
        QVERIFY(link.bluetooth.isServicePaused());
        // One answer alone: a poll during the pause would be joined to it.
        QCOMPARE(link.ask(ASK_SECOND), CAPTURED_ANSWER);

        link.bluetooth.resumeService();
        link.bluetooth.disconnect();
        // The last answer held was 76, so 123 proves a new poll, which got through although the
        // link had been cut.
        QTRY_COMPARE(resultOf(link.answers.last()), "7B000000");
        link.bluetooth.stopService();
        QCOMPARE(link.ask(ASK_SECOND), "");
    }
};

QTEST_GUILESS_MAIN(BluetoothTest)
#include "BluetoothTest.moc"

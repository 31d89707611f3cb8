/*
 * Checks how scheduled notifications come due, repeat, survive a restart and answer a tap, on a
 * test device whose clock the tests set by hand. Notifications go in through the device's
 * NotificationManager, and what fired is read from the device's own notification store. Both
 * follow the process-wide Clock, so a test moves the clock first and asks afterwards. firedAt
 * joins these steps and clears what it found, which lets one test probe a series of moments.
 */
#include "platform/Clock.h"
#include "support/TestDevice.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <ctime>

using platform::Clock;
using platform::Notification;
using platform::NotificationManager;
using testsupport::TestDevice;

namespace {

// A local time in June 2025. After a change of zone the same numbers name another instant, which
// the test across zones relies on.
QDateTime june(int day, int hour, int minute = 0)
{
    return QDateTime({2025, 6, day}, {hour, minute});
}

/// The codes that fire once the clock is set to the moment.
QStringList firedAt(TestDevice& device, const QDateTime& moment)
{
    // The clock has to move before fireDue, which takes no moment of its own.
    Clock::set(moment);
    device->notifications().fireDue();
    const QStringList codes = device->notifications().shown().keys();
    // Dismissing leaves nothing shown, so that the next call reports only what fired since this
    // one.
    for (const QString& code : codes)
        device->notifications().dismiss(code);
    return codes;
}

} // namespace

class NotificationsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function. It also undoes the clock that the previous test
    // left behind, so "now" is 09:00 on 20 June unless a test moves it.
    void init() { Clock::set(june(20, 9)); }

    void aBannerComesOnTimeAndReportsItsTap()
    {
        TestDevice device;
        const QSignalSpy actions(device->notificationManager(), &NotificationManager::notificationAction);
        device->notificationManager()->schedule(
            "ask", {.title = "Insulin",
                    .body = "It is time for your evening dose. Have you taken it?",
                    .icon = Notification::Icon::Alert,
                    .hasAction = true,
                    .actionLabel = "Answer",
                    .actionData = 7,
                    .fireDate = june(20, 10)});
        device->notificationManager()->schedule("tell", {.body = "Welcome", .fireDate = june(20, 10)});
        // One minute early nothing may fire, neither the question nor the plain notification.
        QCOMPARE(firedAt(device, june(20, 9, 59)), QStringList());

        // The clock is set directly here because firedAt would dismiss the banners to be clicked.
        // Nothing calls fireDue either: the banners have to appear while QTRY_VERIFY runs the
        // event loop.
        Clock::set(june(20, 10));
        QTRY_VERIFY(device->notifications().banner("ask"));
        QWindow* ask = device->notifications().banner("ask");
        QWindow* tell = device->notifications().banner("tell");
        QVERIFY(QTest::qWaitForWindowExposed(ask));
        // Both came due at the same minute. If they overlapped, a click meant for one could land
        // on the other.
        QVERIFY(!ask->geometry().intersects(tell->geometry()));

        // This click lands 20 pixels in from the top right corner. "tell" has no action, so it
        // must add nothing to the recorded signals; only "ask" reports, once, with its actionData
        // 7.
        QTest::mouseClick(tell, Qt::LeftButton, {}, QPoint(tell->width() - 20, 20));
        QTest::mouseClick(ask, Qt::LeftButton);
        QCOMPARE(actions, QList<QVariantList>({{"ask", 7}}));
        // Neither has a repeat, so the same hour a day later brings nothing.
        QCOMPARE(firedAt(device, june(21, 10)), QStringList());
    }

    void aCodeIsScheduledOnceAndCanBeCancelled()
    {
        TestDevice device;
        NotificationManager& manager = *device->notificationManager();
        manager.schedule("moved", {.fireDate = june(20, 10)});
        // Scheduling a code again replaces its earlier date: "moved" stays silent from 10:00 on
        // and fires at 12:00 only.
        manager.schedule("moved", {.fireDate = june(20, 12)});
        manager.schedule("cancelled", {.fireDate = june(20, 10)});
        manager.cancel("cancelled");
        // Already an hour late when scheduled, this one fires at the first check. It names an
        // interval but no repeatMultiple, and the later checks at 11:00 and 12:00 expect no
        // further turn of it.
        manager.schedule("past",
                         {.fireDate = june(20, 8), .repeatInterval = Notification::RepeatInterval::Hour});

        QCOMPARE(firedAt(device, june(20, 9)), QStringList{"past"});
        QCOMPARE(firedAt(device, june(20, 11)), QStringList());
        QCOMPARE(firedAt(device, june(20, 12)), QStringList{"moved"});
    }

    void aRepeatKeepsItsHoursAcrossRestarts()
    {
        TestDevice device;
        const Notification pill{.title = "Pill",
                                .badgeNumber = 2,
                                .vibrate = true,
                                .actionData = 3,
                                .fireDate = june(19, 8),
                                .repeatInterval = Notification::RepeatInterval::Hour,
                                .repeatMultiple = 8};
        device->notificationManager()->schedule("pill", pill);
        // Turns fall every 8 hours from 08:00 on the 19th: 16:00, 00:00, 08:00, 16:00. Those
        // before the scheduling at 09:00 on the 20th are not made up for, so the first to fire is
        // 16:00.
        QCOMPARE(firedAt(device, june(20, 15, 59)), QStringList());
        QCOMPARE(firedAt(device, june(20, 16)), QStringList{"pill"});

        // Five turns pass while the application is closed.
        Clock::set(june(22, 9));
        device.restart();
        // The device gives back the notification as it was scheduled, although it has fired in the
        // meantime and the application has restarted.
        QCOMPARE(device->notifications().scheduled().value("pill"), pill);
        // The missed turns (00:00, 08:00 and 16:00 on the 21st, 00:00 and 08:00 on the 22nd) come
        // as one. The late showing at 09:00 does not shift the series: the next turn is 16:00, not
        // 17:00.
        QCOMPARE(firedAt(device, june(22, 9)), QStringList{"pill"});
        QCOMPARE(firedAt(device, june(22, 15, 59)), QStringList());
        QCOMPARE(firedAt(device, june(22, 16)), QStringList{"pill"});
    }

    void aRepeatCountsElapsedHoursAcrossZones()
    {
        TestDevice device;
        const auto setZone = [](const char* zone) {
            // Changing the variable is not enough; tzset makes the C library read it again.
            qputenv("TZ", zone);
            tzset();
        };
        setZone("Pacific/Honolulu");
        // The clock is set anew because init built its moment in the zone that held before.
        Clock::set(june(20, 9));
        device->notificationManager()->schedule("daily",
                                                {.fireDate = june(20, 20),
                                                 .repeatInterval = Notification::RepeatInterval::Hour,
                                                 .repeatMultiple = 24});
        QCOMPARE(firedAt(device, june(20, 20)), QStringList{"daily"});

        // Flown west over the date line, the next turn is still a day later: at 18:00 of the day after.
        setZone("Pacific/Auckland");
        // 20:00 on the 20th in Honolulu (UTC-10) is 06:00 UTC on the 21st. A day later is 06:00
        // UTC on the 22nd, which is 18:00 in Auckland (UTC+12).
        QCOMPARE(firedAt(device, june(22, 17, 59)), QStringList());
        QCOMPARE(firedAt(device, june(22, 18)), QStringList{"daily"});
        // And back, it is not asked again before its day has passed.
        setZone("Pacific/Honolulu");
        QCOMPARE(firedAt(device, june(22, 19, 59)), QStringList());
        QCOMPARE(firedAt(device, june(22, 20)), QStringList{"daily"});
        // The zone belongs to the whole process, so it is put back for the tests that follow.
        qunsetenv("TZ");
        tzset();
    }

    void whatIsShownOutlastsACancelAndARestart()
    {
        TestDevice device;
        device->notificationManager()->schedule("ask", {.cancelOnSelect = false, .fireDate = june(20, 9)});
        // The fire date equals the clock that init set, so the notification is due at once. The
        // cancel after it can only concern one that is already shown.
        device->notifications().fireDue();
        device->notificationManager()->cancel("ask");

        device.restart();
        QTRY_VERIFY(device->notifications().banner("ask"));
        // With cancelOnSelect off, a tap is accepted but leaves the notification in place.
        QVERIFY(device->notifications().tap("ask"));
        QVERIFY(device->notifications().shown().contains("ask"));
    }
};

QTEST_MAIN(NotificationsTest)
#include "NotificationsTest.moc"

/*
 * Keeps two maps by code, the notifications still to fire and those on show, and writes both to
 * one file after a change. A timer polls the clock while anything is scheduled; fireDue moves what
 * is due into the shown map, gives a repeating entry its next turn and has the banners laid out
 * again. A tap or dismissal comes back from the banner by its code. Banners are derived from the
 * shown map, so they can be rebuilt after a restart.
 */
#include "platform/desktop/SimulatedNotifications.h"

#include "platform/Clock.h"
#include "platform/desktop/NotificationBanner.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>

#include <tuple>

namespace platform {
namespace {

// Fixed, so that a file stays readable when the program is built with another Qt.
constexpr auto STREAM_VERSION = QDataStream::Qt_6_4;
constexpr std::chrono::milliseconds CLOCK_WATCH_INTERVAL(200);
constexpr int BANNER_GAP = 8;

// In elapsed time: the hours between two turns are hours lived, also across a flight to another zone.
qint64 secondsOf(const QDateTime& moment)
{
    return moment.toSecsSinceEpoch();
}

/// In seconds; 0 when it does not repeat.
qint64 periodOf(const Notification& notification)
{
    const bool hourly = notification.repeatInterval == Notification::RepeatInterval::Hour;
    return hourly ? qMax(0, notification.repeatMultiple) * 3600LL : 0;
}

// The first turn at or after earliest, rounding up: start 1000, period 3600 and earliest 5000 give
// 8200, while earliest 4600 gives 4600 itself. Without a period a past start is returned as it is,
// so an overdue single notification still fires.
qint64 firstTurnFrom(qint64 earliest, qint64 start, qint64 period)
{
    if (period == 0 || start >= earliest)
        return start;
    return start + (earliest - start + period - 1) / period * period;
}

// One list serves writing and reading, so the two cannot drift apart. Its order is the file
// format: a field added, removed or moved makes files already written read wrongly.
auto storedFields(auto& each)
{
    return std::tie(each.title, each.body, each.icon, each.badgeNumber, each.playSound, each.vibrate,
                    each.repeatUntilAcknowledged, each.cancelOnSelect, each.hasAction, each.actionLabel,
                    each.actionData, each.fireDate, each.repeatInterval, each.repeatMultiple);
}

} // namespace

// Outside the unnamed namespace, where the argument-dependent lookup of QMap's stream operators
// can find it.
static QDataStream& operator<<(QDataStream& stream, const Notification& notification)
{
    std::apply([&](const auto&... field) { (stream << ... << field); }, storedFields(notification));
    return stream;
}

static QDataStream& operator>>(QDataStream& stream, Notification& notification)
{
    std::apply([&](auto&... field) { (stream >> ... >> field); }, storedFields(notification));
    return stream;
}

SimulatedNotifications::SimulatedNotifications(const QDir& storageFolder)
    : m_path(storageFolder.filePath("notifications.dat"))
{
    m_clockWatch.setInterval(CLOCK_WATCH_INTERVAL);
    connect(&m_clockWatch, &QTimer::timeout, this, &SimulatedNotifications::fireDue);
    load();
    watchClock();
    // Queued, so banners for loaded notifications appear once the event loop runs, not during
    // construction.
    QMetaObject::invokeMethod(this, &SimulatedNotifications::arrangeBanners, Qt::QueuedConnection);
}

SimulatedNotifications::~SimulatedNotifications() = default;

void SimulatedNotifications::schedule(const QString& code, const Notification& notification)
{
    const qint64 now = secondsOf(Clock::now());
    const qint64 start = notification.fireDate.isValid() ? secondsOf(notification.fireDate) : now;
    // Replaces an entry of the same code. Without a valid fire date it is due at once, that is at
    // the next look at the clock.
    m_schedule.insert(code, {notification, firstTurnFrom(now, start, periodOf(notification))});
    save();
    watchClock();
}

// Affects future firings; a banner already on show stays.
void SimulatedNotifications::cancel(const QString& code)
{
    if (m_schedule.remove(code))
        save();
}

SimulatedNotifications::Notifications SimulatedNotifications::scheduled() const
{
    Notifications notifications;
    for (const auto& [code, entry] : m_schedule.asKeyValueRange())
        notifications.insert(code, entry.notification);
    return notifications;
}

QWindow* SimulatedNotifications::banner(const QString& code) const
{
    return m_banners.value(code);
}

void SimulatedNotifications::fireDue()
{
    const qint64 now = secondsOf(Clock::now());
    bool fired = false;
    // keys() is a copy, so entries can be removed during the loop.
    for (const QString& code : m_schedule.keys()) {
        Entry& entry = m_schedule[code];
        if (entry.due > now)
            continue;
        fired = true;
        // The old banner shows the earlier firing; arrangeBanners makes a new one for the code.
        removeBanner(code);
        m_shown.insert(code, entry.notification);
        // Strictly after now, or the same turn would fire again at the next look. Missed turns
        // collapse into one firing: due 1000, period 3600 and now 8200 lead to 11800.
        if (const qint64 period = periodOf(entry.notification))
            entry.due = firstTurnFrom(now + 1, entry.due, period);
        else
            m_schedule.remove(code);
    }
    if (fired) {
        save();
        arrangeBanners();
    }
    watchClock();
}

bool SimulatedNotifications::tap(const QString& code)
{
    if (!m_shown.contains(code))
        return false;
    // Copied, because dismiss removes the entry before its action data is reported.
    const Notification notification = m_shown.value(code);
    if (notification.cancelOnSelect)
        dismiss(code);
    emit notificationAction(code, notification.actionData);
    return true;
}

void SimulatedNotifications::dismiss(const QString& code)
{
    m_shown.remove(code);
    removeBanner(code);
    save();
    arrangeBanners();
}

void SimulatedNotifications::load()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream stream(&file);
    stream.setVersion(STREAM_VERSION);
    stream >> m_shown;
    // The entries follow the shown map without a count, up to the end of the file. One that is cut
    // short is dropped, and those before it are kept.
    while (stream.status() == QDataStream::Ok && !stream.atEnd()) {
        QString code;
        Entry entry;
        if ((stream >> code >> entry.notification >> entry.due).status() == QDataStream::Ok)
            m_schedule.insert(code, entry);
    }
}

void SimulatedNotifications::save() const
{
    // The old file is replaced at commit, so a failed write leaves the last saved state intact.
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly)) {
        QDataStream stream(&file);
        stream.setVersion(STREAM_VERSION);
        stream << m_shown;
        for (const auto& [code, entry] : m_schedule.asKeyValueRange())
            stream << code << entry.notification << entry.due;
        if (file.commit())
            return;
    }
    qWarning() << "The notifications cannot be kept:" << file.errorString();
}

// The clock can be set at any time, so it is watched rather than waited for.
void SimulatedNotifications::watchClock()
{
    // A running timer is left alone, since starting it again would put off the next look.
    if (m_schedule.isEmpty())
        m_clockWatch.stop();
    else if (!m_clockWatch.isActive())
        m_clockWatch.start();
}

void SimulatedNotifications::removeBanner(const QString& code)
{
    if (NotificationBanner* banner = m_banners.take(code)) {
        banner->hide();
        // Deleted later, because the call may come from a signal of this very banner.
        banner->deleteLater();
    }
}

void SimulatedNotifications::arrangeBanners()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QPoint corner = screen->availableGeometry().topRight() + QPoint(-BANNER_GAP, BANNER_GAP);
    for (const QString& code : m_shown.keys()) {
        NotificationBanner*& banner = m_banners[code];
        if (!banner) {
            banner = new NotificationBanner(m_shown.value(code));
            // QWindow's own setParent hides the one of QObject, which is wanted here for
            // ownership, not for nesting windows.
            banner->QObject::setParent(this);
            connect(banner, &NotificationBanner::tapped, this, [this, code] { tap(code); });
            connect(banner, &NotificationBanner::dismissed, this, [this, code] { dismiss(code); });
        }
        banner->setPosition(corner - QPoint(banner->width(), 0));
        banner->setVisible(true);
        corner.ry() += banner->height() + BANNER_GAP;
    }
}

} // namespace platform

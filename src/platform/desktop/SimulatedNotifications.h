#pragma once

#include "platform/NotificationManager.h"

#include <QDir>
#include <QMap>
#include <QTimer>

class QWindow;

namespace platform {

class NotificationBanner;

/// Local notifications on a desktop: banners in a corner of the screen, silent, one for each code. Schedule
/// and banners are kept in the storage folder, and what fell due between two runs fires once at the start.
class SimulatedNotifications : public NotificationManager {
    Q_OBJECT
public:
    /// By code.
    using Notifications = QMap<QString, Notification>;

    explicit SimulatedNotifications(const QDir& storageFolder);
    ~SimulatedNotifications() override;

    void schedule(const QString& code, const Notification& notification) override;
    void cancel(const QString& code) override;

    /// What is still to fire, as it was scheduled.
    Notifications scheduled() const;
    /// What has fired and is still on show.
    Notifications shown() const { return m_shown; }
    /// The window of a shown notification. A program without a screen has none.
    QWindow* banner(const QString& code) const;

    /// Fires what is due by the clock. That also happens by itself, several times a second.
    void fireDue();
    /// As a tap on the banner. False when nothing is shown under the code.
    bool tap(const QString& code);
    /// As a tap on the banner's cross: it goes, and nothing is reported.
    void dismiss(const QString& code);

    /// Whether the device offers local notifications.
    bool supported = true;

private:
    struct Entry {
        Notification notification;
        /// The next firing, in seconds since the epoch.
        qint64 due = 0;
    };

    void load();
    void save() const;
    void watchClock();
    void removeBanner(const QString& code);
    void arrangeBanners();

    QString m_path;
    QMap<QString, Entry> m_schedule;
    Notifications m_shown;
    QMap<QString, NotificationBanner*> m_banners;
    QTimer m_clockWatch;
};

} // namespace platform

#pragma once

#include "platform/Notification.h"

#include <QObject>

namespace platform {

/// The device's local notifications. Their schedule outlasts the run.
class NotificationManager : public QObject {
    Q_OBJECT
public:
    /// Takes the place of whatever was scheduled under the code.
    virtual void schedule(const QString& code, const Notification& notification) = 0;
    /// Takes it off the schedule. What is already shown stays, and can still be tapped.
    virtual void cancel(const QString& code) = 0;

signals:
    /// The patient has tapped a notification.
    void notificationAction(const QString& code, const QVariant& actionData);
};

} // namespace platform

#pragma once

#include <QDateTime>
#include <QVariant>

namespace platform {

/// What a local notification shows, and when.
struct Notification {
    enum class Icon { Alert, Document, Error, Flag, Information, Message };
    enum class RepeatInterval { None, Hour };

    QString title = {};
    QString body = {};
    Icon icon = Icon::Message;
    /// Shown on the application's badge when above 0.
    int badgeNumber = 0;

    bool playSound = false;
    bool vibrate = false;
    /// Whether sound and vibration go on until the patient reacts.
    bool repeatUntilAcknowledged = false;
    /// Whether a tap removes it.
    bool cancelOnSelect = true;

    /// Whether it invites a tap with the action's label. A tap is reported either way.
    bool hasAction = false;
    QString actionLabel = {};
    /// Comes back with a tap: a number or a text.
    QVariant actionData = {};

    /// The first turn. Once that is past, a single notification fires at once, and a repeating one at its
    /// next turn. One without a valid moment fires at once.
    QDateTime fireDate = {};
    RepeatInterval repeatInterval = RepeatInterval::None;
    /// It repeats every so many intervals, counted in elapsed time; not at all with 0.
    int repeatMultiple = 0;

    bool operator==(const Notification&) const = default;
};

} // namespace platform

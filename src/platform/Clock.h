#pragma once

#include <QDateTime>

namespace platform {

/// The device's wall clock. Everything that asks for today or now asks here, so that tests can set it.
class Clock {
public:
    static QDateTime now();
    static QDate today();

    /// Stops the clock at the given moment.
    static void set(const QDateTime& moment);
    /// Lets the clock follow the system's again.
    static void reset();
};

} // namespace platform

#pragma once

#include <QTime>
#include <QVariant>

namespace framework {

/// Writes times of day for the screens.
class TimeFormatter {
public:
    /// "13:45" for a time or a moment; null for anything else, texts included.
    static QString format(const QVariant& value, bool withSeconds = false);
    /// "01:45 PM"; null for an invalid time.
    static QString format12H(QTime time, bool withSeconds = false);
};

} // namespace framework

#pragma once

#include <QTime>
#include <QVariant>

namespace framework {

/// Times of day in their stored forms, "HH:NN" and "HH:NN:SS". An invalid time stands for none.
class Times {
public:
    /// Reads a stored text, in which a part that is no number counts as 0 and a part too large carries.
    /// A time stays as it is. A moment, as which a back end may send a time of day, gives its time of day at
    /// Greenwich, whatever the device's zone. None for a text of fewer than five characters and for
    /// anything else.
    static QTime toTime(const QVariant& value);
    /// Null for none.
    static QString toTimeISO(QTime time, bool withSeconds = false);
};

} // namespace framework

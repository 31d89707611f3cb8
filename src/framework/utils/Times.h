#pragma once

#include <QTime>
#include <QVariant>

namespace framework {

/// Times of day in their stored forms, "HH:NN" and "HH:NN:SS". An invalid time stands for none.
class Times {
public:
    /// Reads a stored text, in which a part that is no number counts as 0 and a part too large carries.
    /// A time stays as it is, and a moment gives its local time. None for a text of fewer than five
    /// characters and for anything else.
    static QTime toTime(const QVariant& value);
    /// Null for none.
    static QString toTimeISO(QTime time, bool withSeconds = false);
};

} // namespace framework

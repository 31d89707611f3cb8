/*
 * Turns times into text through Times::toTimeISO(), by 24 hours or on a 12-hour dial.
 */
#include "framework/formatter/TimeFormatter.h"

#include "framework/utils/Times.h"

namespace framework {

QString TimeFormatter::format(const QVariant& value, bool withSeconds)
{
    return value.typeId() == QMetaType::QString ? QString()
                                                : Times::toTimeISO(Times::toTime(value), withSeconds);
}

QString TimeFormatter::format12H(QTime time, bool withSeconds)
{
    if (!time.isValid())
        return {};
    // Keeps midnight and noon at 12: hour 0 gives 12, 12 gives 12 and 13 gives 1.
    const QTime onTheDial((time.hour() + 11) % 12 + 1, time.minute(), time.second());
    return Times::toTimeISO(onTheDial, withSeconds) + (time.hour() < 12 ? " AM" : " PM");
}

} // namespace framework

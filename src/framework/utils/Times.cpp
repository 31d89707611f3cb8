/*
 * Converts between stored texts and QTime, reading by position: the characters between the parts
 * are not looked at.
 */
#include "framework/utils/Times.h"

#include <QDateTime>

namespace framework {

QTime Times::toTime(const QVariant& value)
{
    if (value.typeId() == QMetaType::QTime)
        return value.toTime();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toUTC().time();
    const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
    // The slices below need this length, and the seconds need eight characters.
    if (text.size() < 5)
        return {};
    const auto part = [&](int start) { return QStringView(text).sliced(start, 2).toInt(); };
    // Adding seconds to midnight lets parts carry: "07:75" gives 08:15. It wraps after a day, so
    // "25:00" gives 01:00.
    return QTime(0, 0).addSecs(part(0) * 3600 + part(3) * 60 + (text.size() >= 8 ? part(6) : 0));
}

QString Times::toTimeISO(QTime time, bool withSeconds)
{
    if (!time.isValid())
        return {};
    const auto tens = [](int part) { return static_cast<char>('0' + part / 10); };
    const auto ones = [](int part) { return static_cast<char>('0' + part % 10); };
    const char text[] = {tens(time.hour()),   ones(time.hour()),   ':',
                         tens(time.minute()), ones(time.minute()), ':',
                         tens(time.second()), ones(time.second())};
    // The array has no terminating zero, so the length is passed; 5 stops before the seconds.
    return QString::fromLatin1(text, withSeconds ? 8 : 5);
}

} // namespace framework

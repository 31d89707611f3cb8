/*
 * Writes a date by replacing the marks of a pattern with its numbers. The pattern and separator in
 * force sit in one shared object behind pattern(), and the shorter format() passes them to the
 * longer one.
 */
#include "framework/formatter/DateFormatter.h"

#include "framework/utils/Dates.h"
#include "platform/Device.h"

namespace framework {

namespace {

struct DatePattern : QObject {
    using QObject::QObject;

    QString formatString = DateFormatter::DEFAULT_DATE_FORMAT;
    QString separator = DateFormatter::DEFAULT_DATE_SEPARATOR;
};

DatePattern& pattern()
{
    return *platform::singleInstance<DatePattern>();
}

// Strict, so that a text which is no date never shows as a day nearby.
QDate readDate(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return Dates::toDate(value);
    // Drops a time that follows, so "2024-03-07T10:15" is read as "2024-03-07".
    return Dates::stringToDate(value.toString().section(u'T', 0, 0), "YYYY-MM-DD");
}

} // namespace

QString DateFormatter::formatString()
{
    return pattern().formatString;
}

void DateFormatter::setFormatString(const QString& formatString)
{
    pattern().formatString = formatString;
}

QString DateFormatter::separator()
{
    return pattern().separator;
}

void DateFormatter::setSeparator(const QString& separator)
{
    pattern().separator = separator;
}

QString DateFormatter::format(const QVariant& value)
{
    return format(value, formatString(), separator());
}

QString DateFormatter::format(const QVariant& value, QString formatString, const QString& separator)
{
    const QDate date = readDate(value);
    if (!date.isValid())
        return "";
    const QString month = QString::number(date.month());
    const QString day = QString::number(date.day());
    // The order matters: the double marks go before the single ones, or "MM" would become "33" in
    // March. The separator comes last, so that its own letters are not taken for marks. 7 March
    // 2024 in "D{0}M{0}YYYY" with "/" gives "7/3/2024".
    return formatString.replace("YYYY", QString::number(date.year()).rightJustified(4, u'0'))
        .replace("MM", month.rightJustified(2, u'0'))
        .replace("DD", day.rightJustified(2, u'0'))
        .replace(u'M', month)
        .replace(u'D', day)
        .replace("{0}", separator);
}

} // namespace framework

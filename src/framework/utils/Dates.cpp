#include "framework/utils/Dates.h"

#include "framework/formatter/DateFormatter.h"
#include "framework/locale/LocaleManager.h"
#include "framework/utils/Strings.h"
#include "framework/utils/Times.h"
#include "platform/Device.h"

#include <QLocale>

#include <optional>

namespace framework {

namespace {

constexpr int MONTHS = 12;

QString twoDigits(int number)
{
    const char digits[] = {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
    return QString::fromLatin1(digits, 2);
}

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// A part of a date or time text; a blank part is 0.
std::optional<int> readPart(QStringView part)
{
    bool isNumber = false;
    const int number = part.toInt(&isNumber);
    return isNumber || part.trimmed().isEmpty() ? std::optional(number) : std::nullopt;
}

QDate carriedDate(QStringView yearPart, QStringView monthPart, QStringView dayPart, int century = 0)
{
    const std::optional<int> year = readPart(yearPart);
    const std::optional<int> day = readPart(dayPart);
    if (!year || !day)
        return {};
    return Dates::getStartDate(century + *year, readPart(monthPart).value_or(0)).addDays(*day - 1);
}

QDate readDate(QStringView text)
{
    if (text.size() == 8)
        return carriedDate(text.last(2), text.sliced(3, 2), text.first(2), 2000);
    if (text.size() != 10)
        return {};
    if (isDigit(text[2]) || text[2] == u' ')
        return carriedDate(text.first(4), text.sliced(5, 2), text.last(2));
    return carriedDate(text.last(4), text.sliced(3, 2), text.first(2));
}

QDate exactDate(const QString& yearPart, const QString& monthPart, const QString& dayPart)
{
    std::optional<int> year = readPart(yearPart);
    if (!year)
        return {};
    if (yearPart.size() == 2)
        *year += *year < 70 ? 2000 : 1900;
    return QDate(*year, monthPart.toInt(), dayPart.toInt());
}

QLocale currentLocale()
{
    return QLocale(LocaleManager::getResource().localeChain().value(0));
}

QString frameworkText(const QString& key)
{
    return LocaleManager::getResource().getString(LocaleManager::FRAMEWORK_RESOURCES, key);
}

/// The names in the current language, read anew at each change of language.
struct MonthNames : QObject {
    explicit MonthNames(QObject* parent)
        : QObject(parent)
    {
        read();
        connect(&LocaleManager::getResource(), &ResourceManager::change, this, &MonthNames::read);
    }

    void read()
    {
        const QLocale locale = currentLocale();
        names.clear();
        for (int month = 1; month <= MONTHS; ++month)
            names.append(locale.standaloneMonthName(month));
    }

    QStringList names;
};

QStringList withEmptyItemIf(bool withEmptyItem, QStringList items)
{
    if (withEmptyItem)
        items.prepend("");
    return items;
}

} // namespace

QString Dates::toDateISO(QDate date)
{
    if (!date.isValid())
        return {};
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    return QString::number(year).append(u'-').append(twoDigits(month)).append(u'-').append(twoDigits(day));
}

QDate Dates::toDate(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return readDate(value.toString());
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return backEndDayOf(value.toDateTime());
    default:
        return {};
    }
}

QDate Dates::stringToDate(const QString& text, const QString& mask)
{
    const QString trimmed = Strings::trim(text);
    QStringView rest = trimmed;
    QString year, month, day;
    for (const QChar letter : mask) {
        const bool atDigit = !rest.isEmpty() && isDigit(rest.front());
        if (letter == u'M' || letter == u'D') {
            if (!atDigit)
                continue;
            (letter == u'M' ? month : day) += rest.front();
        } else if (letter == u'Y') {
            year += rest.left(1);
        } else if (atDigit || rest.isEmpty()) {
            return {};
        }
        rest = rest.mid(1);
    }
    return rest.isEmpty() || rest.front() == u' ' ? exactDate(year, month, day) : QDate();
}

QTime Dates::toTime(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return Times::toTime(value);
    const QString text = value.toString().left(5);
    return readPart(text.left(2)) && readPart(text.mid(3)) ? Times::toTime(text) : QTime();
}

QString Dates::toDateNonISO(QDate date)
{
    return date.isValid() ? DateFormatter::format(date) : QString();
}

QString Dates::toDateNonISOWithoutDay(QDate date)
{
    return date.isValid() ? getFullMonthNumber(date) + u'-' + QString::number(date.year()) : QString();
}

QString Dates::toSQLDate(QDate date, bool nullable)
{
    if (!date.isValid() && nullable)
        return {};
    return u'\'' + toDateISO(date).remove(u'-') + u'\'';
}

QString Dates::getFullMonthNumber(QDate date)
{
    return twoDigits(date.month());
}

QDate Dates::clone(const QDateTime& moment)
{
    return moment.toLocalTime().date();
}

QDateTime Dates::toMoment(QDate day, QTime time)
{
    // A gap lasts an hour or two: the wall clock is moved on a minute at a time until it reads a moment.
    constexpr int MINUTES_OF_A_DAY = 24 * 60;
    QDateTime wallClock(day, time, Qt::UTC);
    QDateTime moment(day, time);
    for (int minutes = 0; !moment.isValid() && day.isValid() && time.isValid() && minutes < MINUTES_OF_A_DAY;
         ++minutes) {
        wallClock = wallClock.addSecs(60);
        moment = QDateTime(wallClock.date(), QTime(wallClock.time().hour(), wallClock.time().minute()));
    }
    return moment;
}

QDate Dates::backEndDayOf(const QDateTime& moment)
{
    constexpr qint64 EASTMOST_OFFSET_SECONDS = 13LL * 3600;
    return moment.toUTC().addSecs(EASTMOST_OFFSET_SECONDS).date();
}

QDate Dates::getStartDay(QDate date)
{
    return getStartDate(date.year(), date.month());
}

QDate Dates::getEndDay(QDate date)
{
    return getEndDate(date.year(), date.month());
}

QDate Dates::getStartDate(int year, int month)
{
    return month >= 1 && month <= MONTHS ? QDate(year, month, 1) : QDate(year, 1, 1).addMonths(month - 1);
}

QDate Dates::getEndDate(int year, int month)
{
    return getStartDate(year, month + 1).addDays(-1);
}

int Dates::getMaxDays(QDate date)
{
    return date.daysInMonth();
}

QDate& Dates::addDays(QDate& date, int days)
{
    return date = date.addDays(days);
}

QDateTime Dates::unixTimestampToDate(qint64 seconds)
{
    const QDateTime wallClock = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    const QDateTime local(wallClock.date(), wallClock.time());
    if (local.isValid() && local.time() == wallClock.time())
        return local;
    // The hour that summer time skips: a meter whose clock was not put forward still takes readings in it.
    const int winterOffset = wallClock.addDays(-1).toLocalTime().offsetFromUtc();
    return QDateTime(wallClock.date(), wallClock.time(), Qt::OffsetFromUTC, winterOffset);
}

int Dates::getDaysBetweenDates(QDate a, QDate b)
{
    return static_cast<int>(qAbs(a.daysTo(b)));
}

int Dates::getDaysBetweenDates(const QDateTime& a, const QDateTime& b)
{
    constexpr qint64 DAY = 86'400'000;
    return static_cast<int>((qAbs(a.msecsTo(b)) + DAY / 2) / DAY);
}

QStringList Dates::getMonthNames(bool withEmptyItem)
{
    return withEmptyItemIf(withEmptyItem, platform::singleInstance<MonthNames>()->names);
}

QString Dates::getMonthNameById(int index)
{
    return getMonthNames().value(index);
}

QString Dates::getMonthNameByID(int month)
{
    return getMonthNameById((month % MONTHS + MONTHS - 1) % MONTHS);
}

QString Dates::getMonthName(QDate date)
{
    return getMonthNameById(date.month() - 1);
}

QString Dates::getDayOfWeek(QDate date)
{
    return currentLocale().dayName(date.dayOfWeek());
}

QStringList Dates::getMonthCodes(bool withEmptyItem)
{
    static const QStringList codes = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    return withEmptyItemIf(withEmptyItem, codes);
}

QString Dates::getQuarterName(QDate date)
{
    static const QStringList keys = {"dates.quarter.first", "dates.quarter.second", "dates.quarter.third",
                                     "dates.quarter.fourth"};
    return frameworkText(keys.value((date.month() - 1) / 3));
}

QString Dates::getHalfName(QDate date)
{
    return frameworkText(date.month() <= 6 ? "dates.half.first" : "dates.half.second");
}

QString Dates::getDateString(QDate date)
{
    return QString("%1 %2 %3").arg(getMonthName(date)).arg(date.day()).arg(date.year());
}

QString Dates::getDateStringWithoutDay(QDate date)
{
    return getMonthName(date) + u' ' + QString::number(date.year());
}

QString Dates::getFullDateString(QDate date)
{
    static const QHash<QString, QString> patterns = {
        {"pt_PT", "%1 de %2 de %3"}, {"fr_FR", "%1 %2 %3"},     {"it_IT", "%1 %2 %3"},
        {"es_ES", "%1 de %2 %3"},    {"zh_CN", "%3年%2月%1日"},
    };
    const QString language = LocaleManager::getLanguage();
    const QString month = language == "zh_CN" ? QString::number(date.month()) : getMonthName(date);
    return patterns.value(language, "%2 %1, %3")
        .arg(QString::number(date.day()), month, QString::number(date.year()));
}

} // namespace framework

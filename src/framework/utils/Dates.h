#pragma once

#include <QDateTime>
#include <QStringList>
#include <QVariant>

namespace framework {

/// Calendar days: their stored form "YYYY-MM-DD", their arithmetic and their names. An invalid date stands
/// for none, and is written as the null text.
class Dates {
public:
    static QString toDateISO(QDate date);
    /// Reads "YYYY-MM-DD", "DD-MM-YYYY" or "DD-MM-YY" with any separators; a month or day out of range
    /// carries. A date stays as it is, and a moment gives the day of which it is the back end's midnight
    /// (backEndDayOf()). None for anything else.
    static QDate toDate(const QVariant& value);
    /// Reads a text strictly along a mask of D, M, Y and separators. Day and month may have one digit, and
    /// what follows a blank after the date is ignored.
    static QDate stringToDate(const QString& text, const QString& mask);
    /// As Times::toTime(), but a text gives no seconds, and none where a part is no number.
    static QTime toTime(const QVariant& value);
    /// In the patient's date pattern.
    static QString toDateNonISO(QDate date);
    /// "MM-YYYY".
    static QString toDateNonISOWithoutDay(QDate date);
    /// 'YYYYMMDD' with its apostrophes. For none: null where nullable, else two apostrophes.
    static QString toSQLDate(QDate date, bool nullable = false);
    /// "01" to "12".
    static QString getFullMonthNumber(QDate date);
    /// The local calendar day of a moment.
    static QDate clone(const QDateTime& moment);
    /// The local moment of a day's time; for a time that the clock skips when summer time begins, the first
    /// moment after the gap.
    static QDateTime toMoment(QDate day, QTime time);
    /// The day whose midnight a back end sent as a moment, whatever the device's zone. The back end's zone
    /// is unknown, so the moment counts as a midnight in a zone from 11 hours west of Greenwich (not
    /// included) to 13 hours east of it, which holds all but a few islands of the Pacific.
    static QDate backEndDayOf(const QDateTime& moment);

    /// The first day of the date's month.
    static QDate getStartDay(QDate date);
    /// The last day of the date's month.
    static QDate getEndDay(QDate date);
    /// The first day of a month, which counts from 1 and carries into the year.
    static QDate getStartDate(int year, int month);
    static QDate getEndDate(int year, int month);
    /// The number of days in the date's month.
    static int getMaxDays(QDate date);
    /// Moves the given date itself.
    static QDate& addDays(QDate& date, int days);
    /// The local moment whose wall clock reads that many seconds after 1970-01-01 00:00.
    static QDateTime unixTimestampToDate(qint64 seconds);
    /// Never negative.
    static int getDaysBetweenDates(QDate a, QDate b);
    /// To the nearest whole day; a half goes up.
    static int getDaysBetweenDates(const QDateTime& a, const QDateTime& b);
    /// Whether the second date is the later one.
    static bool isBiggerThen(QDate earlier, QDate later) { return later > earlier; }
    static bool isBiggerOrEqualThen(QDate earlier, QDate later) { return later >= earlier; }

    /// January first, in the current language.
    static QStringList getMonthNames(bool withEmptyItem = false);
    /// 0 is January.
    static QString getMonthNameById(int index);
    /// 1 is January; other numbers wrap around the year.
    static QString getMonthNameByID(int month);
    static QString getMonthName(QDate date);
    static QString getDayOfWeek(QDate date);
    /// "01" to "12".
    static QStringList getMonthCodes(bool withEmptyItem = false);
    static QString getQuarterName(QDate date);
    static QString getHalfName(QDate date);
    /// "March 5 2000".
    static QString getDateString(QDate date);
    /// "March 2000".
    static QString getDateStringWithoutDay(QDate date);
    /// The long date as the current language writes it: "March 5, 2000", "5 de março de 2000".
    static QString getFullDateString(QDate date);
};

} // namespace framework

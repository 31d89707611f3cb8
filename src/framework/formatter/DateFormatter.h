#pragma once

#include <QVariant>

namespace framework {

/// Writes dates in the pattern that the patient chose. Pattern and separator last for the run.
class DateFormatter {
public:
    /// In a pattern "{0}" stands for the separator.
    static constexpr char DATE_FORMAT_DDMMYYYY[] = "DD{0}MM{0}YYYY";
    static constexpr char DATE_FORMAT_MMDDYYYY[] = "MM{0}DD{0}YYYY";
    static constexpr char DATE_FORMAT_DMYYYY[] = "D{0}M{0}YYYY";
    static constexpr char DATE_FORMAT_MDYYYY[] = "M{0}D{0}YYYY";
    static constexpr char DATE_FORMAT_YYYYMMDD[] = "YYYY{0}MM{0}DD";
    static constexpr char DATE_FORMAT_YYYYMD[] = "YYYY{0}M{0}D";
    static constexpr const char* DEFAULT_DATE_FORMAT = DATE_FORMAT_DDMMYYYY;

    static constexpr char DATE_SEPARATOR_HYPHEN[] = "-";
    static constexpr char DATE_SEPARATOR_SLASH[] = "/";
    static constexpr char DATE_SEPARATOR_DOT[] = ".";
    static constexpr const char* DEFAULT_DATE_SEPARATOR = DATE_SEPARATOR_HYPHEN;

    static QString formatString();
    static void setFormatString(const QString& formatString);
    static QString separator();
    static void setSeparator(const QString& separator);

    /// Takes a date, a moment, or a text "YYYY-MM-DD" that a time may follow. Anything else gives the
    /// empty text.
    static QString format(const QVariant& value);
    /// The same in a pattern that is not the one in force.
    static QString format(const QVariant& value, QString formatString, const QString& separator);
};

} // namespace framework

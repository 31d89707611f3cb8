#pragma once

#include <QStringList>

namespace framework {

/// Semicolon-separated text.
class CSV {
public:
    /// The line end of every exported text.
    static constexpr char BLANK_LINE[] = "\r\n";

    /// The lines as the rows of an HTML table. The cells are taken as markup.
    static QString toHTMLTable(const QString& text);

    /// A line for each record. A field that holds a semicolon, a double quote or a line break stands in
    /// double quotes, with its own doubled.
    static QString toText(const QList<QStringList>& records);
    /// The rows that the records' lines give, the empty last one included, but with each field as plain text
    /// in one cell.
    static QString toHTMLTable(const QList<QStringList>& records);
};

} // namespace framework

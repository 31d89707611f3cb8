#pragma once

#include <QString>

namespace framework {

/// Semicolon-separated text.
class CSV {
public:
    /// The line end of every exported text.
    static constexpr char BLANK_LINE[] = "\r\n";

    /// The lines as the rows of an HTML table. The cells are taken as markup.
    static QString toHTMLTable(const QString& text);
};

} // namespace framework

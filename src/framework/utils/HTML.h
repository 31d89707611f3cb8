#pragma once

#include <QString>

namespace framework {

/// The fragments of an exported HTML page.
class HTML {
public:
    static constexpr char TOP_FILE[] = "<html><body>";
    static constexpr char BLANK_LINE[] = "<br/>";
    static constexpr char BOTTOM_FILE[] = "</body></html>";

    /// Plain text as markup: escaped, with each of its line breaks kept as one.
    static QString fromText(const QString& text);

    /// The start of a bordered table, with a header row unless the title is null. The title is markup.
    static QString getStartTable(const QString& title = {}, int columns = 0);
    static QString getEndTable();
};

} // namespace framework

#include "framework/utils/HTML.h"

#include <QRegularExpression>

namespace framework {

QString HTML::fromText(const QString& text)
{
    static const QRegularExpression lineBreak("\r\n?|\n");
    return text.toHtmlEscaped().replace(lineBreak, BLANK_LINE);
}

QString HTML::getStartTable(const QString& title, int columns)
{
    QString start = "<table border=\"1\">";
    if (!title.isNull())
        start += "<tr><th colspan=\"" + QString::number(columns) + "\">" + title + "</th></tr>";
    return start;
}

QString HTML::getEndTable()
{
    return "</table>";
}

} // namespace framework

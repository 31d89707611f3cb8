#include "framework/utils/HTML.h"

namespace framework {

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

#include "framework/utils/CSV.h"

namespace framework {

QString CSV::toHTMLTable(const QString& text)
{
    return "<tr><td>" + QString(text).replace(";", "</td><td>").replace(BLANK_LINE, "</td></tr><tr><td>")
           + "</td></tr>";
}

} // namespace framework

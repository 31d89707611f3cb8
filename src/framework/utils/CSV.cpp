#include "framework/utils/CSV.h"

#include "framework/utils/HTML.h"

#include <QRegularExpression>

namespace framework {
namespace {

QString quotedWhereNeeded(QString field)
{
    static const QRegularExpression special("[;\"\r\n]");
    return field.contains(special) ? '"' + field.replace('"', "\"\"") + '"' : field;
}

} // namespace

QString CSV::toHTMLTable(const QString& text)
{
    return "<tr><td>" + QString(text).replace(";", "</td><td>").replace(BLANK_LINE, "</td></tr><tr><td>")
           + "</td></tr>";
}

QString CSV::toText(const QList<QStringList>& records)
{
    QString text;
    for (QStringList fields : records) {
        std::transform(fields.begin(), fields.end(), fields.begin(), quotedWhereNeeded);
        text += fields.join(';') + BLANK_LINE;
    }
    return text;
}

QString CSV::toHTMLTable(const QList<QStringList>& records)
{
    QString rows;
    for (QStringList fields : records) {
        std::transform(fields.begin(), fields.end(), fields.begin(), HTML::fromText);
        rows += "<tr><td>" + fields.join("</td><td>") + "</td></tr>";
    }
    return rows + "<tr><td></td></tr>";
}

} // namespace framework

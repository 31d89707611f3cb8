/*
 * Reads a prescription table with one grouping query and turns each resulting row into lines for
 * the screen and one text for a screen reader. The constructor prepares the separators and the set
 * of number columns, then starts the query. The separators tie the two halves together:
 * statement() puts them between joined values, and valuesOf() splits at them again.
 */
#include "app/view/prescription/PrescriptionManager.h"

#include "app/framework/LocaleManager.h"
#include "framework/formatter/DateFormatter.h"
#include "framework/utils/Numbers.h"
#include "framework/utils/Strings.h"
#include "sqlite/SQLiteManager.h"

using namespace framework;

namespace app {
namespace {

constexpr char NOTES[] = "notes";

QString textOf(const QVariant& value)
{
    return value.typeId() == QMetaType::Double ? Numbers::toDecimalText(value.toDouble()) : value.toString();
}

} // namespace

PrescriptionManager::PrescriptionManager(const QString& table, const QList<Column>& columns, QObject* parent)
    : MobileManager(parent)
    , m_table(table)
    , m_columns(columns)
{
    // The caption makes the separator far less likely to occur within a value than a bare line
    // break. The separators keep the language of this moment: after a language change the rows
    // already read must still split at them.
    for (const Column& column : columns) {
        if (column.folding == Joined || column.folding == Paired)
            m_separators.insert(column.name, '\n' + captionOf(column.name) + ": ");
    }
    const QString numbers =
        "select lower(name) as name from pragma_table_info(?) where lower(type) in ('real', 'integer')";
    // The names are lowered to match the column lists, which are in lower case.
    for (const Row& column : sqlite::SQLiteManager::executeSQLStatement(numbers, {table}))
        m_numbers.insert(column["name"].toString());
    // Connected before the query starts, so that its result is not missed.
    connect(this, &MobileManager::dynamicEntitiesChanged, this, &PrescriptionManager::prescriptionsChanged);
    connect(&app::LocaleManager::getResource(), &ResourceManager::change, this,
            &PrescriptionManager::prescriptionsChanged);
    MobileManager::getDynamicEntities(statement());
}

QString PrescriptionManager::captionOf(const QString& field) const
{
    return qtTrId(QString(m_table + "view." + field).toUtf8());
}

QString PrescriptionManager::statement() const
{
    QStringList selected{"doctorname", "date", "time"};
    QStringList grouped = selected;
    for (const auto& [name, folding] : m_columns) {
        if (m_separators.contains(name)) {
            // SQL's group_concat skips nulls, which would shift the later values of a paired
            // column. As empty texts they keep their places: doses 10, null and 12 give three
            // values, not two.
            const QString value = folding == Paired ? "ifnull(" + name + ", '')" : name;
            const QString separator = sqlite::SQLiteManager::escapeSql(m_separators[name]);
            selected.append(QString("group_concat(%1, '%2') as %3").arg(value, separator, name));
        } else {
            selected.append(name);
            grouped.append(name);
        }
    }
    // A grouped column stands in both lists, a joined one only in the first. For finger pricking,
    // the rows are grouped by doctorname, date, time and notes, and the two execution times are
    // concatenated.
    return QString("select %1 from %2 group by %3").arg(selected.join(", "), m_table, grouped.join(", "));
}

QVariantList PrescriptionManager::prescriptions() const
{
    QVariantList described;
    for (const Row& row : dynamicEntities().value_or(Rows()))
        described.append(describe(row));
    return described;
}

// Undoes the joining of statement(). An empty text still gives one value, as split() then returns
// one empty string. In a number column an empty value becomes the text for a missing one,
// elsewhere it stays empty.
QStringList PrescriptionManager::valuesOf(const Row& row, const QString& column) const
{
    const QString text = textOf(row[column]);
    QStringList values = m_separators.contains(column) ? text.split(m_separators[column]) : QStringList(text);
    for (QString& value : values) {
        if (value.isEmpty() && m_numbers.contains(column))
            value = qtTrId("prescriptionlist.missing");
    }
    return values;
}

QVariantMap PrescriptionManager::describe(const Row& row) const
{
    QStringList texts;
    QVariantList lines;
    const auto spoken = [&](const QString& field, const QString& value) {
        return captionOf(field) + ": " + value;
    };
    const auto addLine = [&](const QString& field, const QString& value, bool speak = true) {
        if (speak)
            texts.append(spoken(field, value));
        lines.append(QVariantMap{{"field", field}, {"caption", captionOf(field) + ':'}, {"value", value}});
    };

    addLine("doctorname", textOf(row["doctorname"]));
    addLine("datetime", DateFormatter::format(row["date"]) + " / " + textOf(row["time"]));
    // The screen shows each paired column as a block of lines, whose places tell which values go together; a
    // screen reader says them the n-th of each after another, so that every dose is heard with its time.
    QList<std::pair<QString, QStringList>> paired;
    for (const auto& [name, folding] : m_columns) {
        // Notes are left for the end, after the paired texts, whatever their place in the column
        // list, and empty ones get no line.
        if (folding == Hidden || name == NOTES)
            continue;
        const QStringList values = valuesOf(row, name);
        if (folding == Paired)
            paired.append({name, values});
        for (const QString& value : values)
            addLine(name, value, folding != Paired);
    }
    // With doses 10 and 12 at 08:00 and 20:00, the lines show both doses and then both times,
    // while the label says 10 with 08:00 and then 12 with 20:00. The first paired column sets the
    // number of places.
    for (qsizetype place = 0; !paired.isEmpty() && place < paired.first().second.size(); ++place) {
        QStringList together;
        for (const auto& [name, values] : paired)
            together.append(spoken(name, values.value(place)));
        texts.append(together.join(", "));
    }
    for (const QString& note : valuesOf(row, NOTES)) {
        if (!Strings::isEmpty(note))
            addLine(NOTES, note);
    }
    return {{"label", texts.join('\n')}, {"lines", lines}};
}

} // namespace app

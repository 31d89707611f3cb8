/*
 * Turns filters, sorters and marked records into SQL on one table for one patient. The constructor
 * checks the class name, which doubles as the table name, and loads the column names that later
 * checks rely on. Names and operators enter the SQL text only after a check against a list, while
 * values are bound to question marks in the same order. The record's EntityState decides whether
 * save inserts, updates, deletes or merely checks the owner.
 */
#include "gateway/services/RecordTable.h"

#include "amf/Value.h"
#include "gateway/Database.h"
#include "gateway/ServiceError.h"

namespace gateway {
namespace {

// Records carry these as the numbers 0 to 4, so the order must stay.
enum class State { None, Unchanged, Added, Modified, Deleted };

constexpr qint64 SAVED = 1;
constexpr char ALERT_REPLY[] = "AlertReply";

const QStringList RECORD_CLASSES = {"Glucose", "GlucoseRate", "InsulineRate", "SOS", ALERT_REPLY};
const QStringList COMPARISONS = {"=", "<>", ">", ">=", "<", "<=", "is", "is not", "like", "not like"};
/// The columns that no record sets.
const QStringList OWN_COLUMNS = {"id", "userid", "revision"};

} // namespace

RecordTable::RecordTable(Database& database, const QString& className, int patient)
    : m_database(database)
    , m_table(className)
    , m_patient(patient)
{
    if (!RECORD_CLASSES.contains(className))
        throw ServiceError(ServiceError::NotFound, "Unknown record class " + className);
    m_columns = database.columns(m_table);
}

QList<QVariantMap> RecordTable::select(const QVariantList& filters, const QVariantList& sorters) const
{
    QString sql = "select * from " + m_table + " where userid = ?";
    QVariantList values{m_patient};
    for (const QVariant& filter : filters)
        sql += " and " + condition(amf::membersOf(filter), values);

    sql += " order by ";
    for (const QVariant& sorter : sorters) {
        const QVariantMap members = amf::membersOf(sorter);
        sql += column(members["field"]) + (members["order"] == "desc" ? " desc, " : ", ");
    }
    // Sorting ends on id, so the clause is complete without sorters and equal rows keep a fixed
    // order. One descending sorter on a field "time" gives "order by time desc, id".
    return m_database.rows(sql + "id", values);
}

std::optional<qint64> RecordTable::save(const QVariantMap& record)
{
    // A record without a userid counts as the patient's own.
    if (record.value("userid", m_patient).toInt() != m_patient)
        return std::nullopt;

    const auto savedIf = [](bool isSaved) { return isSaved ? std::optional(SAVED) : std::nullopt; };
    // A missing EntityState converts to 0 and so counts as None; a number outside 0 to 4 matches
    // no case and is refused at the end.
    switch (State{record["EntityState"].toInt()}) {
    case State::None: // The reply to a notification comes unmarked.
        return m_table == ALERT_REPLY ? std::optional(insert(record)) : std::nullopt;
    case State::Unchanged:
        return savedIf(ownerOf(record["id"]) == m_patient);
    case State::Added:
        return insert(record);
    case State::Modified:
        return savedIf(update(record));
    case State::Deleted:
        return savedIf(remove(record["id"]));
    }
    return std::nullopt;
}

QString RecordTable::column(const QVariant& field) const
{
    if (!m_columns.contains(field.toString(), Qt::CaseInsensitive))
        throw ServiceError(ServiceError::BadRequest, "Unknown field " + field.toString());
    return field.toString();
}

QString RecordTable::condition(const QVariantMap& filter, QVariantList& values) const
{
    const QString field = column(filter["field"]);
    const QString operation = filter["condition"].toString();
    if (operation == "is null" || operation == "is not null")
        return field + ' ' + operation;
    if (COMPARISONS.contains(operation)) {
        values.append(filter["value"]);
        return field + ' ' + operation + " ?";
    }
    if (operation != "in" && operation != "not_in")
        throw ServiceError(ServiceError::BadRequest, "Unknown condition " + operation);

    // Each item of a list gets its own bound value, so three items need three question marks; a
    // single value becomes a list of one.
    const QVariantList items = filter["isConditionCollection"].toBool() ? amf::itemsOf(filter["value"])
                                                                        : QVariantList{filter["value"]};
    values.append(items);
    return field + (operation == "in" ? " in (" : " not in (") + Database::placeholders(items.size()) + ')';
}

// Keys must match a column's spelling exactly, unlike the fields of filters; other keys are
// dropped without an error.
QVariantMap RecordTable::dataOf(const QVariantMap& record) const
{
    QVariantMap data;
    for (const QString& name : m_columns) {
        if (record.contains(name) && !OWN_COLUMNS.contains(name))
            data.insert(name, record[name]);
    }
    return data;
}

qint64 RecordTable::insert(const QVariantMap& record)
{
    QVariantMap data = dataOf(record);
    data.insert("userid", m_patient);
    return m_database.insert(m_table, data);
}

bool RecordTable::update(const QVariantMap& record)
{
    // The map gives keys and values in the same order, so each question mark meets its value, with
    // id and patient last. Raising the revision keeps the set clause valid even when the record
    // brings no data.
    const QVariantMap data = dataOf(record);
    QString sql = "update " + m_table + " set revision = revision + 1";
    for (const QString& name : data.keys())
        sql += ", " + name + " = ?";
    return m_database.execute(sql + " where id = ? and userid = ?",
                              data.values() + QVariantList{record["id"], m_patient})
           > 0;
}

// A row that has gone already counts as deleted, so that a deletion whose answer was lost can be repeated.
bool RecordTable::remove(const QVariant& id)
{
    m_database.execute("delete from " + m_table + " where id = ? and userid = ?", {id, m_patient});
    // This looks the id up whoever owns it: another patient's row survives the delete above and
    // makes the result false.
    return !ownerOf(id).isValid();
}

QVariant RecordTable::ownerOf(const QVariant& id) const
{
    return m_database.value("select userid from " + m_table + " where id = ?", {id});
}

} // namespace gateway

/*
 * Wraps one SQLite connection and converts between its values and QVariant. Queries with values
 * pass through prepare(), which binds them to the question marks in order, while script files go
 * straight to the connection. Errors from SQLite arrive as exceptions, which also undo a
 * transaction in progress.
 */
#include "gateway/Database.h"

#include <QFile>

#include <SQLiteCpp/SQLiteCpp.h>

namespace gateway {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

// Booleans are stored as 0 or 1. Types not listed go in as text, and an invalid or null value
// becomes SQL NULL, while an empty but non-null string stays an empty text.
void bindValue(SQLite::Statement& statement, int place, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return statement.bind(place, static_cast<int64_t>(value.toLongLong()));
    case QMetaType::Double:
        return statement.bind(place, value.toDouble());
    default:
        const QString text = value.toString();
        return text.isNull() ? statement.bind(place) : statement.bind(place, text.toStdString());
    }
}

// Goes by the type of the stored value, not the declared column type, so one column can give
// different types from row to row.
QVariant toVariant(const SQLite::Column& column)
{
    if (column.isNull())
        return {};
    if (column.isInteger())
        return static_cast<qlonglong>(column.getInt64());
    if (column.isFloat())
        return column.getDouble();
    return QString::fromStdString(column.getString());
}

} // namespace

Database::Database(const QString& path)
    : m_connection(std::make_unique<SQLite::Database>(
        path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS))
{
}

Database::~Database() = default;

QString Database::path() const
{
    return QString::fromStdString(m_connection->getFilename());
}

int Database::execute(const QString& sql, const QVariantList& values)
{
    return prepare(sql, values).exec();
}

void Database::executeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    // Runs all statements of the script, where a prepared statement would hold only one.
    m_connection->exec(file.readAll().constData());
}

QList<QVariantMap> Database::rows(const QString& sql, const QVariantList& values)
{
    SQLite::Statement statement = prepare(sql, values);
    QStringList names;
    for (int i = 0; i < statement.getColumnCount(); ++i)
        names.append(statement.getColumnName(i));

    QList<QVariantMap> rows;
    while (statement.executeStep()) {
        QVariantMap& row = rows.emplace_back();
        // Rows are keyed by column name, so of two columns with one name the later value remains;
        // give them aliases in a join.
        for (int i = 0; i < names.size(); ++i)
            row.insert(names[i], toVariant(statement.getColumn(i)));
    }
    return rows;
}

QVariant Database::value(const QString& sql, const QVariantList& values)
{
    SQLite::Statement statement = prepare(sql, values);
    // No row and a NULL in the first column both give an invalid QVariant.
    return statement.executeStep() ? toVariant(statement.getColumn(0)) : QVariant();
}

qint64 Database::insert(const QString& table, const QVariantMap& columns)
{
    // The map yields keys and values in the same sorted order, so each value meets its column: {b:
    // 2, a: 1} becomes (a, b) values (?, ?) with 1, 2. Table and column names enter the SQL as
    // they are.
    execute(QString("insert into %1 (%2) values (%3)")
                .arg(table, columns.keys().join(", "), placeholders(columns.size())),
            columns.values());
    return m_connection->getLastInsertRowid();
}

QStringList Database::columns(const QString& table)
{
    QStringList names;
    for (const QVariantMap& column : rows("select name from pragma_table_info(?)", {table}))
        names.append(column["name"].toString());
    return names;
}

bool Database::transaction(const std::function<bool()>& work)
{
    SQLite::Transaction transaction(*m_connection);
    // Leaving without a commit, by false or by an exception, rolls back when the transaction
    // object is destroyed.
    if (!work())
        return false;
    transaction.commit();
    return true;
}

QString Database::placeholders(qsizetype count)
{
    return QStringList(count, "?").join(", ");
}

SQLite::Statement Database::prepare(const QString& sql, const QVariantList& values)
{
    SQLite::Statement statement(*m_connection, sql.toStdString());
    // SQLite counts parameters from 1. Question marks beyond the given values stay NULL.
    for (int i = 0; i < values.size(); ++i)
        bindValue(statement, i + 1, values[i]);
    return statement;
}

} // namespace gateway

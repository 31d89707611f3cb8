/*
 * Runs SQL on one SQLite database and turns the results into generic rows or typed records. Both
 * paths prepare a statement, bind its parameters and step through it; execute() then keys each
 * value by column name, while entities() writes it into the record's matching field. Schema and
 * identity queries go through execute(). Library exceptions from opening or running a statement
 * leave as SQLError, the one type that errorOf() catches.
 */
#include "sqlite/Connection.h"

#include "platform/Device.h"
#include "platform/SecretBox.h"
#include "sqlite/MobileEntity.h"
#include "sqlite/helpers/EntityStructure.h"

#include <QRandomGenerator>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

using framework::EntityField;

namespace sqlite {
namespace {

/// Long enough to sit out another connection's read of the largest table.
constexpr int BUSY_TIMEOUT_MS = 10'000;

template <typename Work>
auto translatingErrors(Work work)
{
    try {
        return work();
    } catch (const SQLite::Exception& error) {
        throw SQLError(error.what());
    }
}

// SQLite numbers parameters from 1, so the index is raised before each use. For {7, "x"}, 7 is
// bound at 1 as an integer and "x" at 2 as text.
void bind(SQLite::Statement& statement, const QVariantList& parameters)
{
    int index = 0;
    for (const QVariant& value : parameters) {
        ++index;
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::LongLong:
            statement.bind(index, static_cast<int64_t>(value.toLongLong()));
            break;
        case QMetaType::Double:
            statement.bind(index, value.toDouble());
            break;
        default:
            // A null value is skipped but still uses up its number, and SQLite reads an unbound
            // parameter as NULL. An empty string that is not null is bound as text.
            if (const QString text = value.toString(); !text.isNull())
                statement.bind(index, text.toStdString());
        }
    }
}

QString textOf(const SQLite::Column& column)
{
    // The text is fetched before its length, since fetching it may convert the value and so change
    // the byte count.
    const char* text = column.getText();
    return QString::fromUtf8(text, column.getBytes());
}

QVariant valueOf(const SQLite::Column& column)
{
    switch (column.getType()) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return static_cast<qlonglong>(column.getInt64());
    case SQLITE_FLOAT:
        return column.getDouble();
    default:
        return textOf(column);
    }
}

// The type of the stored value decides, not the column's declaration, as SQLite lets them differ
// from row to row. A null or a mismatch, such as an integer in a Number field, goes through
// setValue(), so restore() only ever gets stored text.
void fill(MobileEntity& record, const SQLiteField& field, const SQLite::Column& column)
{
    const EntityField& property = field.property;
    const int stored = column.getType();
    if (stored == SQLITE_INTEGER && property.kind() == EntityField::Kind::Int)
        property.writeWhole(record, column.getInt64());
    else if (stored == SQLITE_FLOAT && property.kind() == EntityField::Kind::Number)
        property.write(record, column.getDouble());
    else if (stored == SQLITE_TEXT && field.isString())
        property.write(record,
                       field.isProtected ? platform::SecretBox::restore(textOf(column)) : textOf(column));
    else
        property.setValue(record, valueOf(column));
}

/// -1 when the select has no such column.
int columnIndex(const SQLite::Statement& statement, const QString& name)
{
    for (int index = 0; index < statement.getColumnCount(); ++index) {
        if (name.compare(QLatin1StringView(statement.getColumnName(index)), Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

} // namespace

QString Connection::fileOf(const QString& name, const QString& folder)
{
    return (folder.isEmpty() ? platform::Device::current().storageFolder() : QDir(folder))
        .filePath(name + ".db");
}

Connection::Connection(const QString& file, Mode mode)
{
    // Read-only mode fails on a missing file instead of creating an empty one.
    const int access =
        mode == Mode::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    m_database = translatingErrors([&] {
        // NOMUTEX turns off SQLite's own locking of the connection, hence the rule of one thread
        // at a time.
        return std::make_unique<SQLite::Database>(file.toStdString(), access | SQLITE_OPEN_NOMUTEX,
                                                  BUSY_TIMEOUT_MS);
    });
}

// Defined here, where SQLite::Database is a complete type; the header only declares it.
Connection::~Connection() = default;

framework::Rows Connection::execute(const QString& sql, const QVariantList& parameters)
{
    return translatingErrors([&] {
        SQLite::Statement statement(*m_database, sql.toUtf8().constData());
        bind(statement, parameters);
        QStringList names;
        for (int index = 0; index < statement.getColumnCount(); ++index)
            names.append(QString::fromUtf8(statement.getColumnName(index)));

        framework::Rows rows;
        while (statement.executeStep()) {
            framework::Row& row = rows.emplaceBack();
            for (int index = 0; index < names.size(); ++index)
                row.insert(names.at(index), valueOf(statement.getColumn(index)));
        }
        return rows;
    });
}

framework::Entities Connection::entities(const framework::EntityType& type, const QString& sql,
                                         const QVariantList& parameters)
{
    return translatingErrors([&] {
        SQLite::Statement statement(*m_database, sql.toUtf8().constData());
        bind(statement, parameters);
        const int rowid = columnIndex(statement, EntityStructure::ROWID);
        std::vector<std::pair<const SQLiteField*, int>> indexes;
        // The pairs point into this list, so it must stay in place until the last row is read.
        // Fields that the select lacks are left out and keep their value from createBlank().
        for (const SQLiteField& field : EntityStructure::getFields(type)) {
            if (const int index = columnIndex(statement, field.name); index >= 0)
                indexes.emplace_back(&field, index);
        }

        framework::Entities records;
        // A column reads whichever row the statement stands on, so each is taken once.
        std::vector<std::pair<const SQLiteField*, SQLite::Column>> columns;
        while (statement.executeStep()) {
            // getColumn() throws while there is no current row, so the columns can't be taken
            // before the first step.
            if (columns.empty()) {
                for (const auto& [field, index] : indexes)
                    columns.emplace_back(field, statement.getColumn(index));
            }
            auto& record = static_cast<MobileEntity&>(*records.emplaceBack(type.createBlank()));
            record.fillUnannounced([&] {
                if (rowid >= 0)
                    record.setRowid(statement.getColumn(rowid).getInt());
                for (const auto& [field, column] : columns)
                    fill(record, *field, column);
            });
            // saveEntity() passes over unchanged records, so a row just read is not written back.
            record.markAsUnchanged();
        }
        return records;
    });
}

QStringList Connection::columnsOf(const QString& table)
{
    QStringList names;
    for (const framework::Row& column : execute("select name from pragma_table_info(?)", {table}))
        names.append(column["name"].toString().toLower());
    return names;
}

int Connection::identity()
{
    return execute("pragma user_version").first().first().toInt();
}

void Connection::renewIdentity()
{
    // The upper bound is exclusive, so the number lies between 1 and INT_MAX - 1 and is never the
    // 0 that means no identity. Within a transaction, a rollback also takes the new number back.
    execute(QString("pragma user_version = %1").arg(QRandomGenerator::system()->bounded(1, INT_MAX)));
}

int Connection::lastInsertRowId() const
{
    return static_cast<int>(m_database->getLastInsertRowid());
}

int Connection::changes() const
{
    // Statements other than insert, update and delete leave this count as it was, so it has to be
    // read right after the write in question.
    return m_database->getChanges();
}

bool Connection::inTransaction() const
{
    // Autocommit is off from begin until commit or rollback, so this also notices a transaction
    // that SQLite has ended by itself.
    return sqlite3_get_autocommit(m_database->getHandle()) == 0;
}

} // namespace sqlite

#pragma once

#include "framework/datamanager/model/EntityType.h"
#include "sqlite/SQLError.h"

#include <QDir>

#include <memory>

namespace SQLite {
class Database;
}

namespace sqlite {

/// One connection to a database file, for one thread at a time. Every operation may throw SQLError.
/// Parameters are bound to the question marks of a statement, in order.
class Connection {
    Q_DISABLE_COPY_MOVE(Connection)
public:
    enum class Mode { Create, ReadOnly };

    /// The file of a named database, in the storage folder unless another is given.
    static QString fileOf(const QString& name, const QString& folder = {});

    explicit Connection(const QString& file, Mode mode = Mode::Create);
    ~Connection();

    /// Runs one statement and gives its rows. A stored null is an invalid value.
    framework::Rows execute(const QString& sql, const QVariantList& parameters = {});
    /// The rows of a select as unchanged records. Select "rowid, *", or they have no row id.
    framework::Entities entities(const framework::EntityType& type, const QString& sql,
                                 const QVariantList& parameters = {});

    /// In lower case; none when there is no such table.
    QStringList columnsOf(const QString& table);

    /// The identity of the file's row ids, kept in its header and so in every copy of it: a copy of the
    /// same identity names each row by the row id that it has in this file. 0 for a file that has none.
    int identity();
    /// Gives the file a new identity, for when a row id may come to name another row.
    void renewIdentity();

    int lastInsertRowId() const;
    /// The rows that the last insert, update or delete changed.
    int changes() const;
    bool inTransaction() const;

private:
    std::unique_ptr<SQLite::Database> m_database;
};

} // namespace sqlite

#pragma once

#include <QVariant>

#include <functional>
#include <memory>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace gateway {

/// An SQLite database that speaks QVariant. `values` fill a statement's question marks.
/// A failure throws std::runtime_error.
class Database {
public:
    /// Opens or creates the file.
    explicit Database(const QString& path);
    ~Database();

    QString path() const;
    SQLite::Database& connection() { return *m_connection; }

    /// Runs one statement and gives the number of rows that it changed.
    int execute(const QString& sql, const QVariantList& values = {});
    /// Runs all the statements of a file.
    void executeFile(const QString& path);
    QList<QVariantMap> rows(const QString& sql, const QVariantList& values = {});
    /// The first column of the first row; nothing when there is no row.
    QVariant value(const QString& sql, const QVariantList& values = {});
    /// Adds a row with the given columns, whose names are trusted, and gives its id.
    qint64 insert(const QString& table, const QVariantMap& columns);
    /// The names of a table's columns.
    QStringList columns(const QString& table);

    /// Keeps the changes of `work` only when it answers true, and gives that answer.
    bool transaction(const std::function<bool()>& work);

    /// As many question marks as asked for, with commas between them.
    static QString placeholders(qsizetype count);

private:
    SQLite::Statement prepare(const QString& sql, const QVariantList& values);

    std::unique_ptr<SQLite::Database> m_connection;
};

} // namespace gateway

#pragma once

#include "sqlite/Connection.h"

namespace sqlite {

/// A checked, consistent copy of a database file, which takes another file's place in one step or not at all.
/// Until commit() it lies beside that file, and it is removed when it goes uncommitted.
class DatabaseCopy {
    Q_DISABLE_COPY_MOVE(DatabaseCopy)
public:
    explicit DatabaseCopy(const QString& target);
    ~DatabaseCopy();

    /// Makes the copy. The source is only read, and may be in use. Throws SQLError when it is missing, empty,
    /// cut off or damaged, and when the copy cannot be written.
    void read(const QString& source);
    /// To look into the copy or change it, between read() and commit().
    Connection& connection() { return *m_connection; }
    /// Replaces the target, on which no connection may be open. Throws SQLError, and leaves it as it was.
    void commit();

private:
    void discard();

    QString m_target;
    QString m_file;
    std::unique_ptr<Connection> m_connection;
};

} // namespace sqlite

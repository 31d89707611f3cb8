#include "sqlite/DatabaseCopy.h"

#include <filesystem>

namespace sqlite {
namespace {

/// SQLite would play a journal into whichever file next bears its name.
void removeJournals(const QString& file)
{
    for (const char* ending : {"-journal", "-wal", "-shm"})
        QFile::remove(file + ending);
}

QVariant pragma(Connection& connection, const QString& name)
{
    return connection.execute("pragma " + name).first().first();
}

} // namespace

DatabaseCopy::DatabaseCopy(const QString& target)
    : m_target(target)
    , m_file(target + ".part")
{
}

DatabaseCopy::~DatabaseCopy()
{
    discard();
}

void DatabaseCopy::read(const QString& source)
{
    discard();
    Connection original(source, Connection::Mode::ReadOnly);
    const bool isSound = pragma(original, "integrity_check(1)") == "ok";
    // SQLite takes an empty file for an empty database, and reads the missing end of a page as zeros.
    const qint64 size = QFileInfo(source).size();
    if (!isSound || size == 0 || size % pragma(original, "page_size").toInt() != 0)
        throw SQLError("database disk image is malformed");

    original.execute("vacuum into ?", {m_file});
    m_connection = std::make_unique<Connection>(m_file);
}

void DatabaseCopy::commit()
{
    m_connection.reset();
    removeJournals(m_target);
    // QFile would have the target removed first, which leaves a moment without either.
    std::error_code error;
    std::filesystem::rename(QFileInfo(m_file).filesystemFilePath(), QFileInfo(m_target).filesystemFilePath(),
                            error);
    if (error)
        throw SQLError(error.message());
}

void DatabaseCopy::discard()
{
    m_connection.reset();
    QFile::remove(m_file);
    removeJournals(m_file);
}

} // namespace sqlite

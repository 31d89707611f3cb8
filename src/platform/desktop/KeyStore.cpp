/*
 * Finds or makes the device's key and keeps it in memory once it has been read. Two files in the
 * storage folder steer this: an empty mark file says that the key lies in the keychain, while the
 * key file holds the key itself. The keychain's asynchronous jobs are waited for in a local event
 * loop, so callers get a plain result.
 */
#include "platform/desktop/KeyStore.h"

#include <QEventLoop>
#include <QSaveFile>

#include <qt6keychain/keychain.h>
#include <sodium.h>

namespace platform {
namespace {

constexpr char KEYCHAIN_SERVICE[] = "Halvena";

bool run(QKeychain::Job& job, const QString& entry)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // The job lives on the caller's stack, and its error and data are read after it has finished,
    // so it must not delete itself.
    job.setAutoDelete(false);
    job.setKey(entry);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writePrivateFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // The permissions are narrowed before the key is written, and commit() puts the file in place
    // only when all of it was written.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
           && file.write(content) == content.size() && file.commit();
}

} // namespace

KeyStore::KeyStore(const QDir& folder, Keychain keychain)
    : m_keyFile(folder.filePath("device.key"))
    , m_keychainMarkFile(folder.filePath("device.keychain"))
    , m_keychainEntry(folder.absolutePath())
    , m_keychain(keychain)
{
}

QByteArray KeyStore::key(int size)
{
    if (m_key.size() == size)
        return m_key;

    // The mark decides alone. If the keychain refuses, the result is empty and create() is not
    // reached, since a new key could not open what the old one protected.
    if (QFile::exists(m_keychainMarkFile))
        m_key = readKeychain();
    else if (QFile::exists(m_keyFile))
        m_key = readFile(m_keyFile);
    else
        m_key = create(size);
    return m_key.size() == size ? m_key : QByteArray();
}

QByteArray KeyStore::create(int size) const
{
    QByteArray key(size, '\0');
    randombytes_buf(key.data(), key.size());
    const bool inKeychain = m_keychain == Keychain::Preferred && writeKeychain(key);
    const bool kept =
        inKeychain ? writePrivateFile(m_keychainMarkFile, {}) : writePrivateFile(m_keyFile, key);
    // A key that could not be recorded is not handed out: the next run would be unable to find it.
    return kept ? key : QByteArray();
}

QByteArray KeyStore::readKeychain() const
{
    QKeychain::ReadPasswordJob job(KEYCHAIN_SERVICE);
    return m_keychain == Keychain::Preferred && run(job, m_keychainEntry) ? job.binaryData() : QByteArray();
}

bool KeyStore::writeKeychain(const QByteArray& key) const
{
    QKeychain::WritePasswordJob job(KEYCHAIN_SERVICE);
    job.setBinaryData(key);
    return run(job, m_keychainEntry);
}

} // namespace platform

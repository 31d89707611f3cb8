#pragma once

#include <QDir>

namespace platform {

/// The desktop's place for the device's secure key: the system's keychain or, where there is none,
/// a file that only its owner can read.
class KeyStore {
public:
    enum class Keychain { Preferred, Unused };

    KeyStore(const QDir& folder, Keychain keychain);

    /// The key, made on first use. Empty while the store that holds it does not give it up; a locked
    /// keychain never leads to a new key.
    QByteArray key(int size);

private:
    QByteArray create(int size) const;
    QByteArray readKeychain() const;
    bool writeKeychain(const QByteArray& key) const;

    QString m_keyFile;
    QString m_keychainMarkFile;
    QString m_keychainEntry;
    Keychain m_keychain;
    QByteArray m_key;
};

} // namespace platform

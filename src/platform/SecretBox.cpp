/*
 * Encrypts a text with libsodium's secret box and stores it as a marker followed by Base64.
 * Storing and restoring both fetch the key from the current device, and the marker alone decides
 * whether a stored text is decrypted or handed back as it is.
 */
#include "platform/SecretBox.h"

#include "platform/Device.h"

#include <sodium.h>

namespace platform {
namespace {

constexpr QLatin1StringView PREFIX("secretbox:1:");
constexpr qsizetype NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr qsizetype MAC_SIZE = crypto_secretbox_MACBYTES;

unsigned char* bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

QByteArray deviceKey()
{
    // sodium_init() gives 1 when it has already run, so only a negative result is a failure.
    return sodium_init() < 0 ? QByteArray() : Device::current().secureKey(crypto_secretbox_KEYBYTES);
}

} // namespace

QString SecretBox::protect(const QString& secret)
{
    if (secret.isNull())
        return {};
    QByteArray key = deviceKey();
    if (key.isEmpty())
        return {};

    QByteArray clear = secret.toUtf8();
    // The nonce comes first, then the MAC and the ciphertext: 24 + 16 bytes, so a 10-byte secret
    // fills 50.
    QByteArray box(NONCE_SIZE + MAC_SIZE + clear.size(), '\0');
    randombytes_buf(box.data(), NONCE_SIZE);
    crypto_secretbox_easy(bytes(box) + NONCE_SIZE, bytes(clear), clear.size(), bytes(box), bytes(key));
    return PREFIX + QString::fromLatin1(box.toBase64());
}

bool SecretBox::isProtected(const QString& stored)
{
    return stored.startsWith(PREFIX);
}

QString SecretBox::restore(const QString& stored)
{
    if (!isProtected(stored))
        return stored;
    QByteArray key = deviceKey();
    QByteArray box = QByteArray::fromBase64(stored.sliced(PREFIX.size()).toLatin1());
    // This also keeps the length computed below from going negative.
    if (key.isEmpty() || box.size() < NONCE_SIZE + MAC_SIZE)
        return {};

    QByteArray clear(box.size() - NONCE_SIZE - MAC_SIZE, '\0');
    const int failure = crypto_secretbox_open_easy(bytes(clear), bytes(box) + NONCE_SIZE,
                                                   box.size() - NONCE_SIZE, bytes(box), bytes(key));
    return failure ? QString() : QString::fromUtf8(clear);
}

} // namespace platform

#include "framework/security/XOR.h"

#include "framework/utils/Strings.h"

namespace framework {

namespace {

QString scramble(QString text, const QString& key)
{
    for (qsizetype i = 0; i < text.size() && !key.isEmpty(); ++i)
        text[i] = QChar(text[i].unicode() ^ key[i % key.size()].unicode());
    return Strings::toUTF8(text);
}

} // namespace

QString XOR::encode(const QString& text, const QString& key)
{
    QByteArray bytes;
    for (const QChar character : scramble(text, key))
        bytes += static_cast<char>(character.cell());
    return Strings::getStringWithoutNull(QString::fromLatin1(bytes.toBase64()));
}

QString XOR::decode(const QString& text, const QString& key)
{
    if (text.isNull())
        return {};
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    return Strings::getStringWithoutNull(scramble(QString::fromUtf8(bytes.constData(), bytes.size()), key));
}

} // namespace framework

#include "framework/utils/Windows1252.h"

#include <QList>

namespace framework {
namespace {

/// What the bytes from 0x80 stand for, where Latin-1 has control characters.
constexpr char32_t FIRST_EXTRA = 0x80;
constexpr std::u32string_view EXTRAS = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

char byteOf(char32_t character)
{
    if (character < FIRST_EXTRA || (character >= FIRST_EXTRA + EXTRAS.size() && character <= 0xFF))
        return static_cast<char>(character);
    const size_t index = EXTRAS.find(character);
    return index == std::u32string_view::npos ? '?' : static_cast<char>(FIRST_EXTRA + index);
}

} // namespace

QByteArray Windows1252::encode(const QString& text)
{
    QByteArray bytes;
    // Some keyboards give a letter and its accent apart.
    for (const char32_t character : text.normalized(QString::NormalizationForm_C).toUcs4())
        bytes.append(byteOf(character));
    return bytes;
}

} // namespace framework

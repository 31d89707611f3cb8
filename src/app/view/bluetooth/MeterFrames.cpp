/*
 * Turns a record number into the hexadecimal request for it, and an answer into a MeterRecord.
 * Both directions use checkValue(): request() appends its result, and readAnswer() compares it
 * with the one received. No state is kept between calls, so the link-control byte follows from the
 * record number alone.
 */
#include "app/view/bluetooth/MeterFrames.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace app {
namespace {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char REQUEST_SIZE = 10;
constexpr char READ_RECORD[] = "\x05\x1F";

// Positions in an answer, in bytes.
constexpr qsizetype DATA_FRAME = 6;
constexpr qsizetype TIME = 11;
constexpr qsizetype RESULT = 15;
constexpr qsizetype CHECK_VALUE = 20;

/// It alternates from one request to the next, but for four that repeat the one before.
char linkControl(int number)
{
    constexpr std::array REPEATS{10, 21, 31, 47};
    const auto repeats = std::ranges::count_if(REPEATS, [number](int repeat) { return repeat <= number; });
    // Numbers 9 and 10 both give 0x03, since 9 + 0 and 10 + 1 are odd; 11 + 1 is even and gives
    // 0x00.
    return (number + repeats) % 2 == 1 ? 0x03 : 0x00;
}

void appendWord(QByteArray& bytes, quint16 word)
{
    bytes.append(static_cast<char>(word & 0xFF)).append(static_cast<char>(word >> 8));
}

bool isHexDigit(QChar digit)
{
    return QStringView(u"0123456789ABCDEFabcdef").contains(digit);
}

} // namespace

QString MeterFrames::request(int number)
{
    Q_ASSERT(number >= 1 && number <= LAST_RECORD);
    QByteArray frame;
    frame.append(STX).append(REQUEST_SIZE).append(linkControl(number)).append(READ_RECORD);
    // The frame counts from 0, so record 1 is sent as 00 00.
    appendWord(frame, static_cast<quint16>(number - 1));
    frame.append(ETX);
    appendWord(frame, checkValue(frame));
    return QString::fromLatin1(frame.toHex().toUpper());
}

std::optional<MeterRecord> MeterFrames::readAnswer(const QString& answer)
{
    // fromHex() skips characters that are no digits, so without this check the bytes could end
    // before the fixed offsets read below.
    if (answer.size() != PACKAGE_LENGTH || !std::ranges::all_of(answer, isHexDigit))
        return std::nullopt;

    const QByteArray bytes = QByteArray::fromHex(answer.toLatin1());
    const char* start = bytes.constData();
    if (checkValue({start + DATA_FRAME, start + CHECK_VALUE})
        != qFromLittleEndian<quint16>(start + CHECK_VALUE))
        return std::nullopt;
    return MeterRecord{qFromLittleEndian<quint32>(start + TIME), qFromLittleEndian<quint32>(start + RESULT)};
}

quint16 MeterFrames::checkValue(QByteArrayView bytes)
{
    constexpr unsigned POLYNOMIAL = 0x1021;
    unsigned value = 0xFFFF;
    for (const char byte : bytes) {
        value ^= static_cast<quint8>(byte) << 8;
        for (int bit = 0; bit < 8; ++bit)
            value = (value << 1) ^ ((value & 0x8000) != 0 ? POLYNOMIAL : 0);
    }
    // Bits shifted above the sixteenth stay in value; the test of 0x8000 ignores them and the cast
    // drops them.
    return static_cast<quint16>(value);
}

} // namespace app

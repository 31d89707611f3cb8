/*
 * Plays a glucose meter over a text file: a request frame is checked by building the frame it
 * ought to be and comparing the two, the record it asks for is looked up in the file, and the
 * answer is an empty acknowledgement frame followed by a data frame. Results appended by addRecord
 * are found by the next request, since nothing is cached. The fault is applied last, to a complete
 * answer, except for Unreachable, which leaves the request unrecorded.
 */
#include "platform/desktop/SimulatedMeter.h"

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

namespace platform {
namespace {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;
// STX, length, link control, ETX and two check bytes. The length byte counts the whole frame, so a
// request with 4 bytes of content states 10.
constexpr qsizetype FRAME_OVERHEAD = 6;
constexpr qsizetype REQUEST_SIZE = 10;
// Where the result starts in the joined answer: 6 bytes of acknowledgement, 3 of frame head, 2 of
// content prefix and 4 of seconds come first.
constexpr qsizetype RESULT_POSITION = 15;

struct Record {
    quint32 seconds = 0;
    quint32 result = 0;
};

template <typename Number>
QByteArray littleEndian(Number number)
{
    QByteArray bytes(sizeof number, 0);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

/// CRC-16/CCITT-FALSE.
quint16 checkValue(const QByteArray& bytes)
{
    quint16 crc = 0xFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x8000 ? crc << 1 ^ 0x1021 : crc << 1;
    }
    return crc;
}

QByteArray frame(char linkControl, const QByteArray& content)
{
    QByteArray bytes;
    bytes.append(STX).append(static_cast<char>(content.size() + FRAME_OVERHEAD)).append(linkControl);
    bytes.append(content).append(ETX);
    return bytes + littleEndian(checkValue(bytes));
}

/// Newest first.
QList<Record> readRecords(const QString& path)
{
    static const QRegularExpression form(R"(^(\d{4}-\d\d-\d\d)\s+(\d\d:\d\d(?::\d\d)?)\s+(\d{1,9})$)");
    QList<Record> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    while (!file.atEnd()) {
        const QRegularExpressionMatch line = form.match(QString::fromUtf8(file.readLine().trimmed()));
        // The meter's clock knows no time zone.
        const auto taken =
            QDateTime::fromString(line.captured(1) + 'T' + line.captured(2) + 'Z', Qt::ISODate);
        // A line that does not match leaves its captures empty, so its time is invalid and it is
        // skipped.
        if (taken.isValid())
            records.prepend({static_cast<quint32>(taken.toSecsSinceEpoch()), line.captured(3).toUInt()});
    }
    return records;
}

} // namespace

SimulatedMeter::SimulatedMeter(const QDir& storageFolder)
    : m_path(storageFolder.filePath(FILE_NAME))
{
}

bool SimulatedMeter::addRecord(const QDateTime& taken, int result)
{
    QFile file(m_path);
    const QString line = taken.toString("yyyy-MM-dd HH:mm:ss ") + QString::number(result) + '\n';
    return file.open(QIODevice::Append) && file.write(line.toUtf8()) > 0;
}

QByteArray SimulatedMeter::answer(const QByteArray& request)
{
    if (fault == Fault::Unreachable)
        return {};
    requests.append(request.toHex().toUpper());
    // The size is tested first, because the link control and the index are read at fixed places.
    if (request.size() != REQUEST_SIZE || request != frame(request[2], "\x05\x1F" + request.sliced(5, 2)))
        return {};

    const int index = qFromLittleEndian<quint16>(request.constData() + 5);
    // An index past the list yields a default record, with zeros.
    const Record record = readRecords(m_path).value(index);
    const bool odd = request[2] & 1;
    QByteArray bytes =
        frame(odd ? 0x05 : 0x06, {})
        + frame(odd ? 0x02 : 0x01, "\x05\x06" + littleEndian(record.seconds) + littleEndian(record.result));

    switch (index < soundRecords ? Fault::None : fault) {
    case Fault::Silent:
        return {};
    case Fault::Corrupt:
        // The check value is already computed: 76 (0x4C) arrives as 12 (0x0C) under the check
        // value of 76.
        bytes[RESULT_POSITION] ^= 0x40;
        return bytes;
    case Fault::Truncated:
        return bytes.first(RESULT_POSITION + 1);
    default:
        return bytes;
    }
}

} // namespace platform

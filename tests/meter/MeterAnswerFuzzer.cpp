#include "app/view/bluetooth/MeterFrames.h"

#include <QtEndian>

using app::MeterFrames;

namespace {

/// Whether the answer is accepted. If so, its record must be what its digits say, at a time that exists.
bool read(const QString& answer)
{
    const auto record = MeterFrames::readAnswer(answer);
    if (!record)
        return false;

    const auto field = [&](qsizetype byte) { return qbswap(answer.mid(2 * byte, 8).toUInt(nullptr, 16)); };
    const QString stamp = QDateTime::fromSecsSinceEpoch(field(11), Qt::UTC).toString(u"yyyy-MM-dd HH:mm");
    if (answer.size() != MeterFrames::PACKAGE_LENGTH || record->stamp() != stamp
        || record->result != field(15))
        qFatal("An answer was misread");
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    read(QString::fromUtf8(bytes));
    read(bytes.toHex());

    // Chance hardly ever finds a check value, so the input is also given the right one, and then damaged.
    bytes = bytes.leftJustified(22, 0, true);
    const int bit = 6 * 8 + static_cast<quint8>(bytes[0]) % (16 * 8);
    qToLittleEndian(MeterFrames::checkValue(bytes.sliced(6, 14)), bytes.data() + 20);
    if (!read(bytes.toHex()))
        qFatal("A sound answer was refused");
    bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ 1 << bit % 8);
    if (read(bytes.toHex()))
        qFatal("A damaged answer was accepted");
    return 0;
}

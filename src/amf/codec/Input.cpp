/*
 * Cuts numbers, texts and byte arrays off the front of a view on the peer's bytes, while a running
 * weight and depth measure what has been read. Each read goes through take(), which checks the
 * size before it moves the view on. The view owns nothing, so the bytes must outlive the reader.
 */
#include "amf/codec/Input.h"

#include <QDateTime>
#include <QStringDecoder>

#include <cmath>

namespace amf {
namespace {

constexpr int MAX_DEPTH = 64;
constexpr qsizetype CHARACTERS_PER_WEIGHT = 32;
constexpr qsizetype FREE_WEIGHT = 100'000;
constexpr qsizetype WEIGHT_PER_BYTE = 16;
// Some 300,000 readings: a century of diary.
constexpr qsizetype MAX_WEIGHT = 4'000'000;
constexpr double MAX_DATE = 8.64e15;

} // namespace

// The limit grows with the input: 1,000 bytes allow 100,000 + 16,000 = 116,000. Capping the size
// before the multiplication keeps the limit at 4,100,000 or less.
Input::Input(QByteArrayView bytes)
    : m_rest(bytes)
    , m_weightLimit(FREE_WEIGHT + WEIGHT_PER_BYTE * std::min(bytes.size(), MAX_WEIGHT / WEIGHT_PER_BYTE))
{
}

QByteArray Input::readBytes(quint32 size)
{
    const QByteArrayView bytes = take(size);
    countText(bytes.size());
    return bytes.toByteArray();
}

QString Input::readText(quint32 size)
{
    const QByteArrayView bytes = take(size);
    if (bytes.isEmpty())
        return QStringLiteral("");
    countText(bytes.size());
    using Flag = QStringDecoder::Flag;
    return QStringDecoder(QStringDecoder::Utf8, Flag::Stateless | Flag::ConvertInitialBom).decode(bytes);
}

QVariant Input::readDate()
{
    const auto milliseconds = read<double>();
    // NaN needs its own test, as it is never greater than the limit. Casting it, or a number too
    // large for qint64, would be undefined.
    if (std::isnan(milliseconds) || std::abs(milliseconds) > MAX_DATE)
        return {};
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(milliseconds), Qt::UTC);
}

void Input::count(Extent extent)
{
    m_weight += extent.weight;
    // The height adds to the current depth: at depth 60, a reference to a value of height 5
    // reaches 65 and throws.
    m_deepest = std::max(m_deepest, m_depth + extent.height);
    if (m_weight > m_weightLimit)
        throw DecodeError("too many values");
    if (m_deepest > MAX_DEPTH)
        throw DecodeError("values are nested too deeply");
}

void Input::countText(qsizetype size)
{
    // The division drops the remainder: 31 bytes add nothing, 64 add 2.
    count({.weight = size / CHARACTERS_PER_WEIGHT});
}

QByteArrayView Input::take(quint32 size)
{
    if (std::cmp_greater(size, m_rest.size()))
        throw DecodeError("the data ends too early");
    const QByteArrayView bytes = m_rest.first(size);
    m_rest = m_rest.sliced(size);
    return bytes;
}

} // namespace amf

#pragma once

#include <QByteArrayView>
#include <QVariant>
#include <QtEndian>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace amf {

/// The bytes are not AMF, or mean more than any honest peer would send.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How much a value means once its references are followed.
struct Extent {
    qsizetype weight = 0; ///< One for each value in it, and more for long texts.
    int height = 0;       ///< Its levels of nesting.
};

/// Bytes from a peer that is not trusted. Whatever would pass their end or a limit throws DecodeError.
///
/// The limits are on what the bytes mean, not on their count: references let a few bytes stand for a tree
/// too large or too deep for the code that later walks it.
class Input {
public:
    explicit Input(QByteArrayView bytes);

    /// The next big-endian number.
    template <typename T>
    T read()
    {
        return qFromBigEndian<T>(take(sizeof(T)).data());
    }
    QByteArray readBytes(quint32 size);
    /// UTF-8 of the given size. Never a null text.
    QString readText(quint32 size);
    /// UTF-8 behind its 16-bit size.
    QString readShortText() { return readText(read<quint16>()); }
    /// Milliseconds since the epoch, as a date; nothing when they are no date.
    QVariant readDate();

    /// Counts something that stands in the result, or stands there once more.
    void count(Extent extent);
    /// Counts a text or byte array of the given size.
    void countText(qsizetype size);

    /// Calls `readContent` one level deeper, and gives its result with the extent of all that it read.
    template <typename ReadContent>
    std::pair<QVariant, Extent> readNested(ReadContent readContent)
    {
        const qsizetype weightBefore = m_weight;
        const int deepestBefore = std::exchange(m_deepest, m_depth);
        count({.height = 1});
        ++m_depth;
        QVariant value = readContent();
        --m_depth;
        const Extent extent{m_weight - weightBefore, m_deepest - m_depth};
        m_deepest = std::max(m_deepest, deepestBefore);
        return {std::move(value), extent};
    }

private:
    QByteArrayView take(quint32 size);

    QByteArrayView m_rest;
    qsizetype m_weightLimit;
    qsizetype m_weight = 0;
    int m_depth = 0;
    int m_deepest = 0;
};

} // namespace amf

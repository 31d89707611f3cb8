#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <limits>
#include <type_traits>

namespace amf {

/// The bytes written so far.
class Output {
public:
    static constexpr qsizetype MAX_SHORT_TEXT = std::numeric_limits<quint16>::max();

    const QByteArray& bytes() const { return m_bytes; }

    /// Appends a marker or a big-endian number.
    template <typename T>
    void write(T value)
    {
        if constexpr (std::is_enum_v<T>) {
            m_bytes.append(static_cast<char>(value));
        } else {
            char bytes[sizeof(T)];
            qToBigEndian(value, bytes);
            m_bytes.append(bytes, sizeof(T));
        }
    }
    void writeBytes(const QByteArray& bytes) { m_bytes.append(bytes); }
    /// Appends UTF-8 behind its 16-bit size; what does not fit is left out.
    void writeShortText(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8().left(MAX_SHORT_TEXT);
        write(static_cast<quint16>(utf8.size()));
        writeBytes(utf8);
    }

private:
    QByteArray m_bytes;
};

} // namespace amf

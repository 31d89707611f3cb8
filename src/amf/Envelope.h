#pragma once

#include <QVariant>

namespace amf {

/// The whole body of a remoting request or answer over HTTP.
struct Envelope {
    static constexpr char CONTENT_TYPE[] = "application/x-amf";
    /// No honest body is larger, in bytes.
    static constexpr qsizetype MAX_SIZE = qsizetype{32} * 1024 * 1024;

    /// The format that objects are written in. Either is read in an envelope of either version.
    enum class Version : quint16 { Amf0 = 0, Amf3 = 3 };

    struct Body {
        QString target;   ///< In an answer: the request's `response`, then "/onResult" or "/onStatus".
        QString response; ///< In a request: its name, as "/1".
        QVariant value;
    };

    Version version = Version::Amf3;
    QList<Body> bodies;

    QByteArray encode() const;
    /// Headers are passed over. Throws DecodeError.
    static Envelope decode(QByteArrayView bytes);
};

} // namespace amf

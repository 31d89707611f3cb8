#pragma once

#include <QString>

namespace framework {

/// The scrambler that the back end shares. Its output is a wire format; it hides a text, but is no
/// encryption, and only ASCII is sure to come back as it went in.
class XOR {
public:
    /// The text scrambled with the key, in Base64.
    static QString encode(const QString& text, const QString& key);
    /// Null for null.
    static QString decode(const QString& text, const QString& key);
};

} // namespace framework

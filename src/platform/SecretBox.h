#pragma once

#include <QString>

namespace platform {

/// Keeps a secret unreadable in files, under the device's secure key.
class SecretBox {
public:
    /// The form to store. Null for a null text, and when the key cannot be reached: a secret is then
    /// forgotten rather than stored in clear.
    static QString protect(const QString& secret);

    /// The secret of a stored text. A text stored in clear comes back as it is; one that this device
    /// cannot open gives null.
    static QString restore(const QString& stored);

    /// Whether a stored text is in the protected form, rather than in clear.
    static bool isProtected(const QString& stored);
};

} // namespace platform

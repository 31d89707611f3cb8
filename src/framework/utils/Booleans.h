#pragma once

#include <QVariant>

namespace framework {

/// Booleans as they are stored: 1 and 0.
class Booleans {
public:
    /// True only for true, the number 1 and the text "1".
    static bool toBoolean(const QVariant& value);
    static int toBit(bool value) { return value ? 1 : 0; }
    static QString toBooleanISO(bool value) { return value ? "1" : "0"; }
};

} // namespace framework

#pragma once

namespace bluetooth {

/// How a payload is written.
struct MessageFormat {
    /// Two hexadecimal digits for each byte.
    static constexpr char FORMAT_HEX_STRING[] = "FORMAT_HEX_STRING";
    /// Plain text.
    static constexpr char FORMAT_STRING[] = "FORMAT_STRING";
};

} // namespace bluetooth

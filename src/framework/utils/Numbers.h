#pragma once

#include <QString>

namespace framework {

/// Rounding, and the texts of numbers. None of it depends on the locale.
class Numbers {
public:
    /// The shortest text that reads back as the same number: "5.5", "120", "NaN", "-Infinity". It has an
    /// exponent ("1.5e-7", "1e+21") only below 1e-6 and from 1e21.
    static QString toDecimalText(double number);
    /// toDecimalText() with a decimal comma, as exported text has it.
    static QString toString(double number);
    /// Rounds to that many decimals; a half goes towards positive infinity.
    static double round(double number, int digits);
    static double toPositive(double number);
    /// 0 in place of NaN.
    static double toNumber(double number);
};

} // namespace framework

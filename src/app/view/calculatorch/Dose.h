#pragma once

#include <QString>

namespace app {

/// The sums behind a proposed dose of insulin, and their texts. Each result has one decimal, so that the
/// number shown is the number stored.
class Dose {
public:
    /// The nearest tenth; a half goes up.
    static double toOneDecimal(double number);
    /// The units that cover the grams, at so many grams to a unit; 0 without a ratio, and for no grams.
    static double forCarbohydrates(double grams, int ratio);
    /// The units that bring a glucose value down to the objective; 0 at or below it, and without a factor.
    static double forCorrection(double value, double objective, double factor);
    /// Whether a meter can show the value in that unit: 20 to 600 mg/dl, 1.1 to 33.3 mmol/l. A reading kept
    /// from before a change of unit, or typed in the other one, is none, and no dose is worked out from it.
    static bool isPossibleGlucose(double value, bool mgdl);
    /// The correction factor of the other glucose unit in this one, to two decimals: times 18 into mg/dl,
    /// divided by 18 into mmol/l.
    static double correctionFactorIn(bool mgdl, double factor);

    /// "55 g".
    static QString gramsText(double grams);
    /// "4.6 U".
    static QString unitsText(double units);
};

} // namespace app

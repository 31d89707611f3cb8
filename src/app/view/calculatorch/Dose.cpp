#include "app/view/calculatorch/Dose.h"

#include "app/model/Glucose.h"
#include "framework/utils/Numbers.h"

using framework::Numbers;

namespace app {

double Dose::toOneDecimal(double number)
{
    // In binary 3 x 0.15 falls just short of 0.45. The inner rounding makes it a half again.
    return Numbers::round(Numbers::round(number * 10, 6), 0) / 10;
}

double Dose::forCarbohydrates(double grams, int ratio)
{
    return ratio > 0 && grams > 0 ? toOneDecimal(grams / ratio) : 0;
}

double Dose::forCorrection(double value, double objective, double factor)
{
    return value > objective && factor > 0 ? toOneDecimal((value - objective) / factor) : 0;
}

bool Dose::isPossibleGlucose(double value, bool mgdl)
{
    return mgdl ? value >= 20 && value <= 600 : value >= 1.1 && value <= 33.3;
}

double Dose::correctionFactorIn(bool mgdl, double factor)
{
    // Two decimals, which its field holds: a tenth would move a factor of 10 mg/dl, 0.556 mmol/l, by 8 %.
    const double converted = mgdl ? factor * Glucose::MGDL_IN_A_MMOLL : factor / Glucose::MGDL_IN_A_MMOLL;
    return Numbers::round(Numbers::round(converted * 100, 6), 0) / 100;
}

QString Dose::gramsText(double grams)
{
    return qtTrId("dose.grams").arg(Numbers::toDecimalText(grams));
}

QString Dose::unitsText(double units)
{
    return qtTrId("dose.units").arg(Numbers::toDecimalText(units));
}

} // namespace app

#include "framework/utils/Numbers.h"

#include <QLocale>

#include <cmath>

namespace framework {

QString Numbers::toDecimalText(double number)
{
    const double magnitude = std::abs(number);
    if (magnitude < 1e15 && number == std::trunc(number))
        return QString::number(static_cast<qint64>(number));
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    if (magnitude >= 1e-6 && magnitude < 1e21)
        return QString::number(number, 'f', QLocale::FloatingPointShortest);
    return QString::number(number, 'e', QLocale::FloatingPointShortest).replace("e-0", "e-");
}

QString Numbers::toString(double number)
{
    return toDecimalText(number).replace(u'.', u',');
}

double Numbers::round(double number, int digits)
{
    const double power = std::pow(10.0, digits);
    const double scaled = number * power;
    const double below = std::floor(scaled);
    return (scaled - below >= 0.5 ? below + 1 : below) / power;
}

double Numbers::toPositive(double number)
{
    return std::abs(number);
}

double Numbers::toNumber(double number)
{
    return std::isnan(number) ? 0 : number;
}

} // namespace framework

/*
 * Builds a calculator's own food from a shared one, taking over name, unit and carbohydrates but
 * not the quantity, and forms the row's texts on demand.
 */
#include "app/view/calculatorch/CalculatorFood.h"

#include "app/view/calculatorch/Dose.h"
#include "framework/utils/Strings.h"

using framework::Strings;

namespace app {

CalculatorFood::CalculatorFood(const Food& food)
    : m_searchName(searchForm(food.name()))
{
    setName(food.name());
    setUnitid(food.unitid());
    setCarbohydrates(food.carbohydrates());
}

QString CalculatorFood::searchForm(const QString& text)
{
    // matches() converts nothing, so a typed text must pass through here before it is compared
    // with the stored name.
    return Strings::replaceAccent(text.toLower());
}

int CalculatorFood::maxQuantity() const
{
    constexpr int UNIT_GRAM = 55;
    // Grams need the wider range: 150 is accepted for a food measured in grams, while any other
    // unit stops at 20.
    return unitid() == UNIT_GRAM ? 500 : 20;
}

QString CalculatorFood::label() const
{
    QStringList lines{qtTrId("calculatorchview.list.itemrenderer.product") + ": " + name()};
    if (const auto measure = unit(); measure && !Strings::isEmpty(measure->description))
        lines.append(qtTrId("calculatorchview.list.itemrenderer.unit") + ": " + measure->description);
    lines.append(qtTrId("calculatorchview.list.itemrenderer.quantity") + ": " + QString::number(quantity()));
    return lines.join('\r');
}

QString CalculatorFood::amountText() const
{
    return Dose::gramsText(carbohydrates());
}

QString CalculatorFood::portionText() const
{
    return QString("%1 × %2").arg(quantity()).arg(Dose::gramsText(carbohydrates()));
}

} // namespace app

#include "app/view/meal/Step2.h"

#include "mobileframework/view/Message.h"

namespace app {

Step2::Step2(QQuickItem* parent)
    : Step(2, "meal/alimentarStep", parent)
{
}

void Step2::componentComplete()
{
    Step::componentComplete();
    // New settings or a new food table change the totals also after the step has been left.
    connect(m_calculator->calculatorCHManager(), &CalculatorCHManager::totalsChanged, this, [this] {
        if (mealManager()->currentStep() > 2)
            handOverTotals();
    });
}

bool Step2::complete()
{
    if (m_calculator->calculatorCHManager()->totalCarbohydrates() == 0) {
        mobileframework::Message::showKey("mealview.step2.mandatoryfields");
        return false;
    }
    return handOverTotals();
}

bool Step2::handOverTotals()
{
    const CalculatorCHManager* totals = m_calculator->calculatorCHManager();
    return mealManager()->setFoods(totals->totalCarbohydrates(), totals->totalInsuline());
}

} // namespace app

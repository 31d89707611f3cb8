#include "app/view/meal/Step2.h"

#include "app/model/Glucose.h"
#include "mobileframework/view/Message.h"

namespace app {

Step2::Step2(QQuickItem* parent)
    : Step(2, "meal/alimentarStep", parent)
{
}

void Step2::componentComplete()
{
    Step::componentComplete();
    connect(m_calculator->calculatorCHManager(), &CalculatorCHManager::totalsChanged, this,
            &Step2::onTotalsChanged);
}

void Step2::onTotalsChanged()
{
    if (mealManager()->currentStep() <= 2 || mealManager()->isSaving())
        return;
    // A new ratio changes the dose of the same foods, of which the end of the login tells.
    if (m_calculator->calculatorCHManager()->totalCarbohydrates()
        == mealManager()->reading()->carbohydrates()) {
        handOverTotals();
        return;
    }
    // A new food table changes the grams that the patient saw: they are to see the new ones before any save.
    mealManager()->setCurrentStep(2);
    mobileframework::Message::showKey("mealview.step2.foodschanged");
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

/*
 * Turns the meal manager's reading, doses and injection site into ready texts for the summary
 * rows. The whole map is rebuilt when the step becomes current and again when the dose changes
 * while it is shown.
 */
#include "app/view/meal/Step4.h"

#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "app/view/calculatorch/Dose.h"
#include "app/view/insulin/InjectionManager.h"
#include "framework/utils/Numbers.h"

namespace app {

Step4::Step4(QQuickItem* parent)
    : Step(4, "meal/saveStep", parent)
{
}

void Step4::componentComplete()
{
    Step::componentComplete();
    connect(this, &Step::currentChanged, this, &Step4::summarise);
    connect(mealManager(), &wizard::MealManager::doseChanged, this, &Step4::summarise);
}

void Step4::summarise()
{
    // The dose may also change while another step is shown. Step3 hands over the injection manager
    // only as it completes, and the lines below dereference it.
    if (!isCurrent())
        return;
    const wizard::MealManager& manager = *mealManager();
    const auto reading = manager.reading();
    const InjectionManager& sites = *manager.injectionManager();
    const QString value = framework::Numbers::toDecimalText(reading->value());
    // Only totalUnits is markup, so its text is escaped before the bold tags go round it.
    m_summary = {
        {"value", QString(value + ' ' + User::current()->getUnitDescription())},
        {"meal", reading->meal().value_or(Meal()).description},
        {"carbohydrates", Dose::gramsText(reading->carbohydrates())},
        {"mealUnits", Dose::unitsText(manager.mealUnits())},
        {"correction", Dose::unitsText(manager.correctionUnits())},
        {"totalUnits", QString("<b>%1</b>").arg(Dose::unitsText(manager.totalUnits()).toHtmlEscaped())},
        {"site", sites.injection() ? sites.site().name() : QString()},
    };
    emit summaryChanged();
}

} // namespace app

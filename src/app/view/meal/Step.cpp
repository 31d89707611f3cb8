/*
 * Turns a step's two signals into a new current step on the shared manager. Only the step shown
 * reacts; going on needs complete() to succeed, and going back needs that no save is running.
 */
#include "app/view/meal/Step.h"

namespace app {

Step::Step(int stepNumber, const QString& icone, QQuickItem* parent)
    : QQuickItem(parent)
    , m_stepNumber(stepNumber)
    , m_icone(icone)
{
    connect(this, &Step::previousStep, this, &Step::onPreviousStep);
    connect(this, &Step::nextStep, this, &Step::onNextStep);
}

void Step::componentComplete()
{
    QQuickItem::componentComplete();
    // QML sets the view after construction, so the constructor could not connect to it.
    connect(m_view, &MealView::currentStepChanged, this, &Step::currentChanged);
    emit currentChanged();
}

bool Step::isCurrent() const
{
    return m_view && m_view->currentStep() == m_stepNumber;
}

void Step::onPreviousStep()
{
    if (isCurrent() && m_stepNumber > 1 && !mealManager()->isSaving())
        mealManager()->setCurrentStep(m_stepNumber - 1);
}

void Step::onNextStep()
{
    if (isCurrent() && complete())
        mealManager()->setCurrentStep(m_stepNumber + 1);
}

} // namespace app

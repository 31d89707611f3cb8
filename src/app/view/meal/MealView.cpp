/*
 * Ties the wizard's manager to its screen: step changes are passed on, a finished wizard closes
 * the view, and a running save makes it busy. Each activation rests the automatic reader and
 * checks the patient's factors again; deactivation starts the reader.
 */
#include "app/view/meal/MealView.h"

#include "app/model/User.h"
#include "app/view/bluetooth/GlucoseAutoReaderManager.h"
#include "mobileframework/view/Message.h"

#include <cmath>

namespace app {

MealView::MealView(QQuickItem* parent)
    : MainView(parent)
{
    connect(&m_mealManager, &wizard::MealManager::currentStepChanged, this, &MealView::currentStepChanged);
    connect(&m_mealManager, &wizard::MealManager::finished, this, &MealView::close);
    connect(&m_mealManager, &wizard::MealManager::savingChanged, this,
            [this] { setBusy(m_mealManager.isSaving()); });
}

void MealView::viewActivate()
{
    MainView::viewActivate();
    GlucoseAutoReaderManager::restWhileShown(*this);
    // The calculator asks for a missing ratio itself. The settings may have been on top.
    const auto user = User::current();
    // NaN, infinity, zero and negative factors all count as missing: a ratio of 10 with a factor
    // of 0 closes the screen.
    if (user->choinsulinratio() > 0
        && !(std::isfinite(user->correctionfactor()) && user->correctionfactor() > 0)) {
        mobileframework::Message::showKey("mealview.mustfillcorrectionfactor");
        close();
    }
}

void MealView::viewDeactivate()
{
    MainView::viewDeactivate();
    GlucoseAutoReaderManager::start();
}

} // namespace app

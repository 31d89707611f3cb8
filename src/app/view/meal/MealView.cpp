#include "app/view/meal/MealView.h"

#include "app/view/bluetooth/GlucoseAutoReaderManager.h"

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
}

void MealView::viewDeactivate()
{
    MainView::viewDeactivate();
    GlucoseAutoReaderManager::start();
}

} // namespace app

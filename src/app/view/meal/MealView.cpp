#include "app/view/meal/MealView.h"

namespace app {

MealView::MealView(QQuickItem* parent)
    : MainView(parent)
{
    connect(&m_mealManager, &wizard::MealManager::currentStepChanged, this, &MealView::currentStepChanged);
    connect(&m_mealManager, &wizard::MealManager::finished, this, &MealView::close);
    connect(&m_mealManager, &wizard::MealManager::savingChanged, this,
            [this] { setBusy(m_mealManager.isSaving()); });
}

} // namespace app

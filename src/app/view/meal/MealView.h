#pragma once

#include "app/framework/MainView.h"
#include "app/view/meal/MealManager.h"

namespace app {

/// The meal wizard: glucose, foods, injection site and summary. All four steps are built with the screen.
class MealView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentStep READ currentStep NOTIFY currentStepChanged)
public:
    explicit MealView(QQuickItem* parent = nullptr);

    wizard::MealManager* mealManager() { return &m_mealManager; }
    int currentStep() const { return m_mealManager.currentStep(); }

signals:
    void currentStepChanged();

private:
    wizard::MealManager m_mealManager;
};

} // namespace app

#pragma once

#include "app/framework/MainView.h"
#include "app/view/meal/MealManager.h"

namespace app {

/// The meal wizard: glucose, foods, injection site and summary. All four steps are built with the screen.
///
/// The automatic reader rests while the screen is shown, so that the meter's result comes to the wizard.
/// However the screen is left, the reader then runs as the stored settings say.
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

protected:
    void viewActivate() override;
    void viewDeactivate() override;

private:
    wizard::MealManager m_mealManager;
};

} // namespace app

#pragma once

#include "app/view/meal/MealView.h"

namespace app {

/// The base of the meal wizard's steps. Its layout is a StepFace, which raises the two signals.
class Step : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(int stepNumber MEMBER m_stepNumber CONSTANT)
    /// The name of a picture.
    Q_PROPERTY(QString icone MEMBER m_icone CONSTANT)
    Q_PROPERTY(app::MealView* view MEMBER m_view NOTIFY viewChanged REQUIRED)
    /// Whether it is the step shown.
    Q_PROPERTY(bool current READ isCurrent NOTIFY currentChanged)
public:
    bool isCurrent() const;

signals:
    void previousStep();
    void nextStep();
    void viewChanged();
    void currentChanged();

protected:
    Step(int stepNumber, const QString& icone, QQuickItem* parent);

    void componentComplete() override;
    MealView* view() const { return m_view; }
    wizard::MealManager* mealManager() const { return m_view->mealManager(); }
    /// Hands the step's data over; false, after a message, keeps the wizard on the step.
    virtual bool complete() { return false; }

private:
    void onPreviousStep();
    void onNextStep();

    int m_stepNumber;
    QString m_icone;
    MealView* m_view = nullptr;
};

} // namespace app

#pragma once

#include "app/view/calculatorch/CalculatorCH.h"
#include "app/view/meal/Step.h"

namespace app {

/// The foods of the meal, on a calculator.
class Step2 : public app::Step {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(app::CalculatorCH* calculator MEMBER m_calculator NOTIFY calculatorChanged)
public:
    explicit Step2(QQuickItem* parent = nullptr);

signals:
    void calculatorChanged();

protected:
    void componentComplete() override;
    bool complete() override;

private:
    /// Once the step has been left, the totals change with the ratio or with the food table.
    void onTotalsChanged();
    bool handOverTotals();

    CalculatorCH* m_calculator = nullptr;
};

} // namespace app

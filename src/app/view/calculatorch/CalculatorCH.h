#pragma once

#include "app/framework/MainView.h"
#include "app/view/calculatorch/CalculatorCHManager.h"

namespace app {

/// The carbohydrate calculator, as its own screen and the meal wizard show it. A calculation lasts as long as
/// the panel, also while its screen is covered.
class CalculatorCH : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The host. Whenever it is activated while the patient has no ratio, the panel says so and closes it.
    Q_PROPERTY(app::MainView* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(app::CalculatorCHManager* calculatorCHManager READ calculatorCHManager CONSTANT)
    /// The food whose quantity is being set; none at first.
    Q_PROPERTY(app::CalculatorFood* selectedFood READ selectedFood NOTIFY selectionChanged)
    /// The food whose rows are marked: the selected one, until a search.
    Q_PROPERTY(app::CalculatorFood* markedFood READ markedFood NOTIFY selectionChanged)
public:
    explicit CalculatorCH(QQuickItem* parent = nullptr);

    MainView* view() const { return m_view; }
    void setView(MainView* view);
    CalculatorCHManager* calculatorCHManager() { return &m_manager; }

    Q_INVOKABLE void search(const QString& text);
    /// Selects a food of either list.
    Q_INVOKABLE void select(app::CalculatorFood* food);
    /// Of the selected food; without one it does nothing.
    Q_INVOKABLE void setQuantity(int quantity);

signals:
    void viewChanged();
    void selectionChanged();
    /// The selected food stands in this row of the food list.
    void rowSelected(int row);

private:
    CalculatorFood* selectedFood() const { return m_selectedFood.get(); }
    CalculatorFood* markedFood() const { return m_isMarked ? selectedFood() : nullptr; }
    void setSelection(CalculatorFoodPtr food, bool isMarked);
    void onViewActiveChanged();

    CalculatorCHManager m_manager;
    MainView* m_view = nullptr;
    CalculatorFoodPtr m_selectedFood;
    bool m_isMarked = false;
};

} // namespace app

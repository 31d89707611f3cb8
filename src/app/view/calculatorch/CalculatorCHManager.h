#pragma once

#include "app/view/calculatorch/CalculatorFood.h"
#include "framework/datamanager/model/EntityList.h"

namespace app {

/// One calculation: the foods on offer, the chosen ones and their totals.
///
/// It works on copies of the shared list's foods, so neither its quantities nor its search reach another
/// screen. When that list is replaced, a chosen food keeps its quantity and takes the grams of the new food
/// of its name and unit; one that is no longer listed stays chosen as it was.
class CalculatorCHManager : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* foods READ foods CONSTANT)
    Q_PROPERTY(QObject* selectedFoods READ selectedFoods CONSTANT)
    Q_PROPERTY(QString filterExpression READ filterExpression NOTIFY foodsChanged)
    Q_PROPERTY(double totalCarbohydrates READ totalCarbohydrates NOTIFY totalsChanged)
    Q_PROPERTY(double totalInsuline READ totalInsuline NOTIFY totalsChanged)
    Q_PROPERTY(QString totalCarbohydratesText READ totalCarbohydratesText NOTIFY totalsChanged)
    Q_PROPERTY(QString totalInsulineText READ totalInsulineText NOTIFY totalsChanged)
public:
    explicit CalculatorCHManager(QObject* parent = nullptr);

    /// False, after a message, while the patient has no carbohydrate-to-insulin ratio.
    static bool haveAllRequirements();

    /// Those that the search has left, by name.
    framework::EntityList* foods() { return &m_foods; }
    /// Those with a quantity, the one changed last at the end.
    framework::EntityList* selectedFoods() { return &m_selectedFoods; }

    /// Ignores case and accents. A blank text clears the search.
    void search(const QString& text);
    void clearSearch() { search({}); }
    QString filterExpression() const { return m_filterExpression; }

    /// Sets the quantity, within the food's range, and brings the chosen foods and the totals in line.
    void setQuantity(const CalculatorFoodPtr& food, int quantity);
    /// Chooses a food whose quantity is above 0.
    void addFood(const CalculatorFoodPtr& food);
    void removeFood(const CalculatorFoodPtr& food);

    /// In grams.
    double totalCarbohydrates() const { return m_totalCarbohydrates; }
    /// In units.
    double totalInsuline() const { return m_totalInsuline; }
    /// With the patient's ratio as it is now.
    void calculateTotals();

signals:
    void foodsChanged();
    /// The shared list was replaced, and with it every food that is still listed.
    void foodsReplaced();
    void totalsChanged();

private:
    QString totalCarbohydratesText() const;
    QString totalInsulineText() const;
    void takeSharedFoods();
    CalculatorFoodPtr successorOf(const CalculatorFoodPtr& chosen) const;
    void renewTexts();

    QList<CalculatorFoodPtr> m_allFoods;
    framework::EntityList m_foods;
    framework::EntityList m_selectedFoods;
    QString m_filterExpression;
    double m_totalCarbohydrates = 0;
    double m_totalInsuline = 0;
};

} // namespace app

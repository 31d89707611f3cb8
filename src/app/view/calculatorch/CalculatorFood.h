#pragma once

#include "app/model/Food.h"

#include <QtQml/qqmlregistration.h>

namespace app {

/// A calculator's own copy of a food of the shared list, with its quantity and the texts of its row.
class CalculatorFood : public app::Food {
    Q_OBJECT
    QML_ANONYMOUS
    /// Name, unit (where it has one) and quantity, joined by "\r".
    Q_PROPERTY(QString label READ label NOTIFY changed)
    /// The carbohydrates of one measure, as "14 g": on a phone the list has no caption to say so.
    Q_PROPERTY(QString amountText READ amountText CONSTANT)
    /// "2 × 14 g".
    Q_PROPERTY(QString portionText READ portionText NOTIFY changed)
    Q_PROPERTY(int maxQuantity READ maxQuantity CONSTANT)
public:
    explicit CalculatorFood(const Food& food);

    /// The form in which Strings::contains() compares a text. A name takes it once, not at every keystroke.
    static QString searchForm(const QString& text);
    bool matches(const QString& searchForm) const { return m_searchName.contains(searchForm); }

    int maxQuantity() const;

private:
    QString label() const;
    QString amountText() const;
    QString portionText() const;

    QString m_searchName;
};

using CalculatorFoodPtr = std::shared_ptr<CalculatorFood>;

} // namespace app

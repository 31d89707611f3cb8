#pragma once

#include "app/model/Food.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace app {

/// What a FoodItemRenderer shows of its food. It follows the food and the language.
class FoodRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* food READ food WRITE setFood NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed)
public:
    explicit FoodRow(QObject* parent = nullptr);

    QObject* food() const { return m_food; }
    void setFood(QObject* food);

    /// The name, and on a second line the unit where it has one.
    QString label() const;
    /// The grams of carbohydrate in one unit.
    QString amountText() const;

signals:
    void changed();

private:
    QPointer<Food> m_food;
};

} // namespace app

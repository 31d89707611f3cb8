#pragma once

#include "app/model/Meal.h"
#include "app/model/Unit.h"

#include <optional>

namespace app {

/// The run's tables in which records look up the names of their codes. In each, an entry's id is its
/// position, and entry 0, one blank, stands for none. Features reach them through MealManager and
/// FoodManager.
class Lookups : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static Lookups* instance();

    /// Empty until the first buildMeals().
    static QList<Meal> meals();
    /// In the current language.
    static void buildMeals();
    static std::optional<Meal> meal(int id);

    /// Built on first use, in the language of that moment.
    static QList<Unit> units();
    static void resetUnits();
    static std::optional<Unit> unit(int id);

signals:
    void mealsChanged();

private:
    QList<Meal> m_meals;
    QList<Unit> m_units;
};

} // namespace app

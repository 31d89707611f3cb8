#pragma once

#include "app/model/Lookups.h"

namespace app {

/// The kinds of meal to which a reading can belong. Lookups::mealsChanged() follows every init().
class MealManager {
public:
    /// Lists them anew, in the current language.
    static void init() { Lookups::buildMeals(); }
    /// None, breakfast, lunch, snack, dinner, supper and extra; empty before the first init().
    static QList<Meal> meals() { return Lookups::meals(); }
    static std::optional<Meal> getMeal(int id) { return Lookups::meal(id); }
};

} // namespace app

/*
 * Holds the meal and unit names in one shared object and finds them by code. Meals appear only
 * through buildMeals(), which also announces them, while units are built by the first read and
 * again after resetUnits().
 */
#include "app/model/Lookups.h"

#include "app/model/Const.h"
#include "framework/locale/LocaleManager.h"
#include "platform/Device.h"

namespace app {
namespace {

constexpr int LAST_UNIT = 59;

template <typename Entry>
QList<Entry> tableOf(const QStringList& keys)
{
    QList<Entry> entries{{0, " "}};
    for (const QString& key : keys) {
        const QString text = framework::LocaleManager::getResource().getString(Const::RESOURCES, key);
        // The size before the append is the new entry's position: the first key gets 1, as the
        // blank holds 0.
        entries.append({static_cast<int>(entries.size()), text});
    }
    return entries;
}

template <typename Entry>
std::optional<Entry> entryOf(const QList<Entry>& entries, int id)
{
    // A negative code, or one past the end, gives nothing; with 60 units, 59 is the last that is
    // found.
    return id >= 0 && id < entries.size() ? std::optional(entries.at(id)) : std::nullopt;
}

} // namespace

Lookups* Lookups::instance()
{
    return platform::singleInstance<Lookups>();
}

QList<Meal> Lookups::meals()
{
    return instance()->m_meals;
}

void Lookups::buildMeals()
{
    // The position of a key is the code that readings store, so a new order would rename the meals
    // of existing records.
    instance()->m_meals = tableOf<Meal>(
        {"meal.breakfast", "meal.lunch", "meal.snack", "meal.dinner", "meal.supper", "meal.extra"});
    emit instance()->mealsChanged();
}

std::optional<Meal> Lookups::meal(int id)
{
    return entryOf(meals(), id);
}

QList<Unit> Lookups::units()
{
    // A reference, so that the table built below stays in the shared object.
    QList<Unit>& units = instance()->m_units;
    if (units.isEmpty()) {
        QStringList keys;
        for (int id = 1; id <= LAST_UNIT; ++id)
            keys.append("foodmanager.unit." + QString::number(id));
        units = tableOf<Unit>(keys);
    }
    return units;
}

void Lookups::resetUnits()
{
    // Empty means not built, since a built table has at least its blank entry.
    instance()->m_units.clear();
}

std::optional<Unit> Lookups::unit(int id)
{
    return entryOf(units(), id);
}

} // namespace app

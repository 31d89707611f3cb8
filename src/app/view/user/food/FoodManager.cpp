/*
 * Turns the rows that a background loader has read into sorted Food records and makes them the
 * shared list. The loader is ended first, then checked for failure, and only then are its rows
 * taken.
 */
#include "app/view/user/food/FoodManager.h"

#include "app/framework/Errors.h"
#include "app/framework/LocaleManager.h"
#include "app/model/Food.h"
#include "app/view/workers/DataLoaderWorker.h"
#include "app/view/workers/Workers.h"
#include "platform/Device.h"

#include <QCollator>

using namespace framework;

namespace app {
namespace {

Entities sortedFoods(const Rows& rows)
{
    const QCollator collator(QLocale(LocaleManager::getResource().localeChain().value(0)));
    // The sort key of each name is computed once, not at every comparison.
    std::vector<std::pair<QCollatorSortKey, EntityPtr>> keyed;
    for (const Row& row : rows) {
        const auto food = std::static_pointer_cast<Food>(Food::staticType().create(row));
        food->setRowid(row["rowid"].toInt());
        // The record mirrors a stored row, so it must not count as new or changed.
        food->markAsUnchanged();
        keyed.emplace_back(collator.sortKey(food->name()), food);
    }
    // Foods with equal keys keep the order of their rows.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    Entities foods;
    for (auto& [key, food] : keyed)
        foods.append(std::move(food));
    return foods;
}

} // namespace

FoodManager* FoodManager::getInstance()
{
    return platform::singleInstance<FoodManager>();
}

void FoodManager::loadDataFromWorker()
{
    DataLoaderWorker* loader = Workers::dataLoaderWorker();
    loader->terminate();
    if (!succeeded(loader->getData(DataLoaderWorker::FAILURE).toString()))
        return;
    const auto rows = loader->getData(DataLoaderWorker::FOOD).value<Rows>();
    // Releases the loader's hold on the rows, while the local variable still has them.
    loader->addData(DataLoaderWorker::FOOD, {});
    getInstance()->setEntities(std::make_shared<EntityList>(sortedFoods(rows)));
}

} // namespace app

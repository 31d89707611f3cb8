/*
 * Fetches the foods behind a wait popup and puts them in place of the local table. sync() opens
 * the popup and leaves the work to the base class, for which queries() names the columns and
 * store() takes the rows.
 */
#include "app/view/user/food/FoodSyncManager.h"

#include "app/model/Food.h"
#include "framework/utils/Strings.h"
#include "mobileframework/view/WaitView.h"

using mobileframework::WaitView;

namespace app {

void FoodSyncManager::sync(SyncListener* loginManager, const QString& dateField, const QString& dateValue)
{
    WaitView::show(qtTrId("foodsyncmanager.sync"));
    // Connected before the sync starts, so that even an immediate end closes the popup.
    connect(this, &SyncManager::finished, this, &WaitView::close);
    SyncManager::sync(loginManager, dateField, dateValue);
}

QStringList FoodSyncManager::queries() const
{
    return {"name, unitid, carbohydrates from food"};
}

QString FoodSyncManager::store(int, const framework::Rows& rows)
{
    // A copy, since the rows come in as const. A food with -5 grams stays in the list with null
    // grams; 0 and 12 pass unchanged.
    framework::Rows foods = rows;
    for (framework::Row& food : foods) {
        // Grams below 0 would take insulin away from the other foods of a meal.
        if (const auto grams = food.find("carbohydrates");
            grams != food.end() && framework::Strings::toNumber(grams->toString()) < 0)
            *grams = QVariant();
    }
    return replaceTable(Food::staticType(), foods);
}

} // namespace app

#include "app/view/user/food/FoodSyncManager.h"

#include "app/model/Food.h"
#include "mobileframework/view/WaitView.h"

using mobileframework::WaitView;

namespace app {

void FoodSyncManager::sync(SyncListener* loginManager, const QString& dateField, const QString& dateValue)
{
    WaitView::show(qtTrId("foodsyncmanager.sync"));
    connect(this, &SyncManager::finished, this, &WaitView::close);
    SyncManager::sync(loginManager, dateField, dateValue);
}

QStringList FoodSyncManager::queries() const
{
    return {"name, unitid, carbohydrates from food"};
}

QString FoodSyncManager::store(int, const framework::Rows& rows)
{
    return replaceTable(Food::staticType(), rows);
}

} // namespace app

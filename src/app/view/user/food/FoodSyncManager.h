#pragma once

#include "app/framework/SyncManager.h"

namespace app {

/// Replaces the local food table with the back end's, behind the wait popup. The food list shows the new
/// foods after the next Halvena::loadAllData().
class FoodSyncManager : public SyncManager {
    Q_OBJECT
public:
    void sync(SyncListener* loginManager, const QString& dateField = {},
              const QString& dateValue = {}) override;

protected:
    QStringList queries() const override;
    QString store(int query, const framework::Rows& rows) override;
};

} // namespace app

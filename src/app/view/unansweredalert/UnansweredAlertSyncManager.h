#pragma once

#include "app/framework/SyncManager.h"

namespace app {

/// Replaces the local table of the alerts that await an answer with the back end's, at every login.
class UnansweredAlertSyncManager : public SyncManager {
    Q_OBJECT
public:
    /// It has no date marker, and ignores one that is named.
    void sync(SyncListener* loginManager, const QString& dateField = {},
              const QString& dateValue = {}) override;

protected:
    QStringList queries() const override;
    QString store(int query, const framework::Rows& rows) override;
};

} // namespace app

#include "app/view/unansweredalert/UnansweredAlertSyncManager.h"

#include "app/model/UnansweredAlert.h"
#include "framework/security/SessionManager.h"

namespace app {

void UnansweredAlertSyncManager::sync(SyncListener* loginManager, const QString&, const QString&)
{
    SyncManager::sync(loginManager);
}

QStringList UnansweredAlertSyncManager::queries() const
{
    return {
        QString("alertid from unansweredalert where userid = %1").arg(framework::SessionManager::userId())};
}

QString UnansweredAlertSyncManager::store(int, const framework::Rows& rows)
{
    return replaceTable(UnansweredAlert::staticType(), rows);
}

} // namespace app

#include "app/view/unansweredalert/UnansweredAlertSyncManager.h"

#include "app/model/UnansweredAlert.h"
#include "app/view/unansweredalert/UnansweredAlertManager.h"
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

QString UnansweredAlertSyncManager::store(int query, const framework::Rows& rows)
{
    // The back end may have read its list before it took an answer that the patient gave meanwhile.
    framework::Rows waiting;
    for (const auto& row : rows) {
        if (!UnansweredAlertManager::getInstance()->isAnsweredSince(row.value("alertid").toInt(),
                                                                     askedAt(query)))
            waiting.append(row);
    }
    return replaceTable(UnansweredAlert::staticType(), waiting);
}

} // namespace app

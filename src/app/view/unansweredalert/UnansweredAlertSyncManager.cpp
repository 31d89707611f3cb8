#include "app/view/unansweredalert/UnansweredAlertSyncManager.h"

#include "app/framework/Errors.h"
#include "app/model/UnansweredAlert.h"
#include "app/view/alert/AlertManager.h"
#include "app/view/unansweredalert/UnansweredAlertManager.h"
#include "framework/security/SessionManager.h"
#include "sqlite/SQLiteManager.h"

using sqlite::SQLiteManager;

namespace app {

void UnansweredAlertSyncManager::sync(SyncListener* loginManager, const QString&, const QString&)
{
    m_isLogin = loginManager;
    if (loginManager)
        connect(this, &SyncManager::finished, UnansweredAlertManager::getInstance(), [](bool succeeded) {
            if (succeeded)
                UnansweredAlertManager::getInstance()->sendKeptReplies();
        });
    SyncManager::sync(loginManager);
}

QStringList UnansweredAlertSyncManager::queries() const
{
    return {
        QString("alertid from unansweredalert where userid = %1").arg(framework::SessionManager::userId())};
}

QString UnansweredAlertSyncManager::store(int query, const framework::Rows& rows)
{
    // The back end may have read its list before it took an answer that the patient gave meanwhile, and
    // has not yet had those that wait to be sent.
    const UnansweredAlertManager* answers = UnansweredAlertManager::getInstance();
    const QSet<int> kept = answers->keptAlertIds();
    framework::Rows waiting;
    for (const auto& row : rows) {
        const int alertId = row.value("alertid").toInt();
        m_waiting.insert(alertId);
        if (!answers->isAnsweredSince(alertId, askedAt(query)) && !kept.contains(alertId))
            waiting.append(row);
    }
    return replaceTable(UnansweredAlert::staticType(), waiting);
}

void UnansweredAlertSyncManager::followUp(const std::function<void()>& done)
{
    // Without notifications no alert is downloaded at all; and one under way brings what it brings.
    const QString alerts = AlertManager::query();
    bool isLacking = false;
    if (m_isLogin && !alerts.isEmpty() && !isUnderWay(alerts))
        showingErrors([&] {
            isLacking =
                !SQLiteManager::executeSQLStatement("select 1 from main.UnansweredAlert where alertid "
                                                    "not in (select id from main.Alert) limit 1")
                     .isEmpty();
        });
    if (!isLacking) {
        done();
        return;
    }
    auto* download = new AlertManager;
    connect(download, &SyncManager::finished, this, [done](bool) { done(); });
    download->sync(nullptr);
}

} // namespace app

/*
 * Uploads pending glucose readings in the background, one run at a time. A run reads them
 * asynchronously, switches the network slot, sends each one and counts the answers down; the last
 * answer switches the slot back. A failed or empty read ends the run before any slot is switched.
 */
#include "app/view/databasemaintenance/AutoSyncCloudManager.h"

#include "app/model/Glucose.h"
#include "framework/security/SessionManager.h"
#include "platform/Device.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/helpers/SQLiteQueryHelper.h"

using namespace sqlite;

namespace app {

AutoSyncCloudManager::AutoSyncCloudManager(QObject* parent)
    : QObject(parent)
{
    connect(&m_reader, &AsyncSQLiteManager::entitiesCompleted, this, &AutoSyncCloudManager::onPendingRead);
    connect(&m_reader, &AsyncSQLiteManager::entitiesError, this, &AutoSyncCloudManager::endRun);
}

AutoSyncCloudManager* AutoSyncCloudManager::instance()
{
    return platform::singleInstance<AutoSyncCloudManager>();
}

void AutoSyncCloudManager::execute()
{
    if (framework::SessionManager::userId() == 0)
        return;
    // A call during a run only leaves a note here, so several such calls lead to one further run,
    // not to one each.
    m_runsAgain = std::exchange(m_isRunning, true);
    if (m_runsAgain)
        return;
    const framework::EntityType& type = Glucose::staticType();
    m_reader.getEntitiesFromSQL(type, SQLiteQueryHelper::getSelectSQL(type, SQLiteQueryHelper::PENDING));
}

void AutoSyncCloudManager::onPendingRead(const EntitiesEvent& event)
{
    if (!event.entities->haveEntities()) {
        endRun();
        return;
    }
    // The total must stand before the first upload, as each answer takes one off: 3 readings give
    // 2, 1, 0, and the slot is held until 0.
    setTotalToSync(event.entities->length());
    m_slotSwitcher.switchDedicatedNetworkSlot(this, [this, batch = event.entities] { send(*batch); });
}

void AutoSyncCloudManager::send(const framework::EntityList& batch)
{
    for (const auto& reading : batch.as<Glucose>()) {
        reading->markAsModified(true);
        SQLiteManager::syncRemoteEntity(reading, [this] { onUploadEnded(); });
    }
}

void AutoSyncCloudManager::onUploadEnded()
{
    setTotalToSync(m_totalToSync - 1);
    if (m_totalToSync > 0)
        return;
    m_slotSwitcher.switchUserSlot();
    endRun();
}

void AutoSyncCloudManager::setTotalToSync(int total)
{
    m_totalToSync = total;
    emit totalToSyncChanged();
}

void AutoSyncCloudManager::endRun()
{
    // Cleared before execute(), which would otherwise take this run as still going and start
    // nothing.
    m_isRunning = false;
    if (std::exchange(m_runsAgain, false))
        execute();
    // The flag is set again if a further run began. If the user has logged out since, execute()
    // returned early and the end is still announced.
    if (!m_isRunning)
        emit finished();
}

} // namespace app

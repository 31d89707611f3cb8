/*
 * Hands each tile's tap to the manager that does the work. The view keeps no state: whether a
 * synchronisation runs is asked of the shared manager each time, so a view opened during one shows
 * it too.
 */
#include "app/view/databasemaintenance/DatabaseMaintenanceView.h"

#include "app/view/databasemaintenance/BackupRestoreManager.h"
#include "app/view/databasemaintenance/ExportManager.h"
#include "app/view/databasemaintenance/ReadMeterManager.h"
#include "app/view/databasemaintenance/SyncronizeCloudManager.h"

namespace app {

DatabaseMaintenanceView::DatabaseMaintenanceView(QQuickItem* parent)
    : MainView(parent)
{
    connect(SyncronizeCloudManager::instance(), &SyncronizeCloudManager::finished, this,
            &DatabaseMaintenanceView::synchronisingChanged);
}

void DatabaseMaintenanceView::backup()
{
    BackupRestoreManager::backup();
}

void DatabaseMaintenanceView::restore()
{
    BackupRestoreManager::restore();
}

void DatabaseMaintenanceView::synchronize()
{
    SyncronizeCloudManager::instance()->execute();
    // The connection in the constructor reports only the end, so the start is announced here,
    // after execute(), when isRunning() can have changed.
    emit synchronisingChanged();
}

void DatabaseMaintenanceView::exportCSV()
{
    ExportManager::instance()->downloadCSV();
}

void DatabaseMaintenanceView::importMeterFile()
{
    ReadMeterManager::read();
}

bool DatabaseMaintenanceView::isSynchronising()
{
    return SyncronizeCloudManager::instance()->isRunning();
}

} // namespace app

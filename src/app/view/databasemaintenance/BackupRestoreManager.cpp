#include "app/view/databasemaintenance/BackupRestoreManager.h"

#include "app/Halvena.h"
#include "app/framework/Errors.h"
#include "app/model/Const.h"
#include "app/model/Glucose.h"
#include "app/model/GlucoseRate.h"
#include "app/model/InsulineRate.h"
#include "app/model/User.h"
#include "app/view/databasemaintenance/Documents.h"
#include "app/view/databasemaintenance/SyncronizeCloudManager.h"
#include "app/view/databasemaintenance/SyncronizeStructureManager.h"
#include "app/view/unansweredalert/UnansweredAlertManager.h"
#include "app/view/user/UserManager.h"
#include "app/view/user/glucoserate/GlucoseRateManager.h"
#include "app/view/user/insulinerate/InsulineRateManager.h"
#include "app/view/workers/Workers.h"
#include "mobileframework/view/Message.h"
#include "sqlite/DatabaseCopy.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/helpers/SQLiteQueryHelper.h"
#include "sqlite/upload/RemoteKeys.h"

using framework::Row;
using framework::Rows;
using mobileframework::Message;
using namespace sqlite;

namespace app {
namespace {

constexpr char TITLE[] = "databasemaintenance.restore.result.title";

QString localFile()
{
    return Connection::fileOf(Const::DATABASE);
}

/// Another patient's ratios would make this one's doses, and their readings would go to this one's care team.
bool isOfAnotherPatient(Connection& backup)
{
    const int patient = User::current()->id();
    return patient != 0 && !backup.columnsOf(User::staticType().name()).isEmpty()
           && !backup.execute("select 1 from User where id not in (0, ?)", {patient}).isEmpty();
}

/// A reading whose key the backup lacks (it was new, or its answer had not come) may have been sent and
/// changed since, when its values no longer find it on the back end. Where the backup was made of this diary
/// and no row id has changed hands since, the device's row of the same id is that reading, and its key lets
/// the restored values go as a change of it and not as a second reading. No other reading takes a key: one of
/// another device, or another reading of the same day and time, would have the care team's values replaced.
void takeKnownKeys(Connection& backup)
{
    const int identity = SQLiteManager::identity();
    if (identity == 0 || backup.identity() != identity
        || backup.columnsOf(Glucose::staticType().name()).isEmpty())
        return;
    for (const Row& row : backup.execute("select rowid from Glucose where coalesce(id, 0) <= 0")) {
        const Rows known =
            SQLiteManager::executeSQLStatement("select id from main.Glucose where rowid = ?", {row["rowid"]});
        if (!known.isEmpty() && known.first()["id"].toLongLong() > 0)
            backup.execute("update Glucose set id = ? where rowid = ?", {known.first()["id"], row["rowid"]});
    }
}

/// Gets the backup ready beside the local file. False when it is not one to restore.
bool prepare(DatabaseCopy& copy)
{
    try {
        copy.read(Documents::backupFile());
        Connection& backup = copy.connection();
        if (!SyncronizeStructureManager::recognises(backup) || isOfAnotherPatient(backup))
            return false;
        takeKnownKeys(backup);
        for (const auto type : {Glucose::staticType, GlucoseRate::staticType, InsulineRate::staticType})
            RemoteKeys::assumeSent(backup, type());
        // Readings typed after the restore take the ids of rows that the device had since.
        backup.renewIdentity();
        return true;
    } catch (const SQLError&) {
        return false;
    }
}

/// The backup's password may have been changed since, and one from another device cannot be opened here.
void keepSignedIn(const std::shared_ptr<User>& patient)
{
    auto stored = SQLiteManager::getSingleEntity<User>();
    if (stored->id() != patient->id()) {
        // The backup knows nobody. Without markers, the next login downloads what its tables lack.
        patient->setLastprescriptiondate({});
        patient->setLastalertdate({});
        patient->setLastfooddate({});
        patient->setRowid(stored->rowid());
        patient->setEntityState(stored->isAdded() ? User::ADDED : User::MODIFIED);
        stored = patient;
    }
    stored->setUsername(patient->username());
    stored->setPassword(patient->password());
    succeeded(SQLiteManager::saveEntity(stored));
    UserManager::loadUser();
}

/// Readings that the back end has yet to accept. The backup would take them away for good.
int unsentReadings()
{
    const auto count = SQLiteManager::getSingleData(
        QString("select count(*) as count from main.Glucose where ") + SQLiteQueryHelper::PENDING);
    return count ? count->value("count").toInt() : 0;
}

bool replaceLocalFile(DatabaseCopy& copy)
{
    const auto patient = User::current();
    Halvena::closeScreensWithRecords();
    if (DataLoaderWorker* loader = Workers::dataLoaderWorker())
        loader->terminate();
    SQLiteManager::close();
    AsyncSQLiteManager::close();

    const bool isReplaced = errorOf([&] { copy.commit(); }).isNull();

    // Also the old file is compacted as it is opened, after which no row id in memory can be trusted.
    Halvena::initializeDataBase(true);
    if (patient->id() != 0)
        showingErrors([&] { keepSignedIn(patient); });
    GlucoseRateManager::dispose();
    InsulineRateManager::dispose();
    Halvena::loadAllData();
    if (isReplaced && patient->id() != 0)
        UnansweredAlertManager::getInstance()->downloadAnew();
    return isReplaced;
}

} // namespace

bool BackupRestoreManager::backup()
{
    const QString error = errorOf([] {
        Documents::makeFolderOf(Documents::backupFile());
        DatabaseCopy copy(Documents::backupFile());
        copy.read(localFile());
        copy.commit();
    });
    Message::showKey(error.isNull() ? "databasemaintenance.backup.result.successful"
                                    : "databasemaintenance.backup.result.error",
                     "databasemaintenance.backup.result.title");
    return error.isNull();
}

bool BackupRestoreManager::restore()
{
    DatabaseCopy copy(localFile());
    if (SyncronizeCloudManager::instance()->isRunning() || !prepare(copy)) {
        Message::showKey("databasemaintenance.restore.result.error", TITLE);
        return false;
    }
    int unsent = 0;
    if (!showingErrors([&] { unsent = unsentReadings(); }))
        return false;
    if (unsent > 0) {
        Message::show(
            qtTrId("databasemaintenance.restore.result.pending").replace("{0}", QString::number(unsent)),
            qtTrId(TITLE));
        return false;
    }
    const bool isRestored = replaceLocalFile(copy);
    Message::showKey(isRestored ? "databasemaintenance.restore.result.successful"
                                : "databasemaintenance.restore.result.error",
                     TITLE);
    return isRestored;
}

} // namespace app

/*
 * Runs three table exchanges one after another, then replaces all three tables together. A run
 * takes the network slot, then waits for the upload queue to be held before anything is exchanged.
 * The success of one exchange starts the next, and that of the last leads to replaceTables(). Once
 * a run has begun exchanging, success and failure alike go through end(), which gives back the
 * queue and the slot.
 */
#include "app/view/databasemaintenance/SyncronizeCloudManager.h"

#include "app/Halvena.h"
#include "app/framework/Errors.h"
#include "app/model/Glucose.h"
#include "app/model/GlucoseRate.h"
#include "app/model/InsulineRate.h"
#include "app/view/databasemaintenance/TableExchange.h"
#include "app/view/glucose/GlucoseManager.h"
#include "app/view/user/glucoserate/GlucoseRateManager.h"
#include "app/view/user/insulinerate/InsulineRateManager.h"
#include "framework/security/SessionManager.h"
#include "mobileframework/view/ErrorView.h"
#include "mobileframework/view/Message.h"
#include "mobileframework/view/WaitView.h"
#include "platform/Device.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/upload/UploadQueue.h"

using mobileframework::Message;
using mobileframework::WaitView;
using sqlite::UploadQueue;

namespace app {

SyncronizeCloudManager::SyncronizeCloudManager(QObject* parent)
    : QObject(parent)
{
}

SyncronizeCloudManager* SyncronizeCloudManager::instance()
{
    return platform::singleInstance<SyncronizeCloudManager>();
}

void SyncronizeCloudManager::execute()
{
    if (framework::SessionManager::userId() == 0) {
        Message::showKey("syncronizecloudmanager.missingloginfirst");
        return;
    }
    // Tests and sets the flag in one step. It comes after the login check, whose return would
    // otherwise leave the flag set and block later runs.
    if (std::exchange(m_isRunning, true))
        return;
    m_slotSwitcher.switchDedicatedNetworkSlot(this, [this] {
        WaitView::show();
        // Connected before hold(), so that a signal emitted within that call is not missed, and
        // for one shot, so that a second run does not call exchangeTables() twice.
        connect(UploadQueue::instance(), &UploadQueue::held, this, &SyncronizeCloudManager::exchangeTables,
                Qt::SingleShotConnection);
        UploadQueue::instance()->hold();
    });
}

void SyncronizeCloudManager::exchangeTables()
{
    if (const QString error = sqlite::errorOf([] { UploadQueue::instance()->noteAcceptances(); });
        !error.isNull()) {
        failLocally(error);
        return;
    }

    using enum TableExchange::Mode;
    m_exchanges = {new TableExchange(GlucoseRate::staticType(), Overwrite, this),
                   new TableExchange(InsulineRate::staticType(), Merge, this),
                   new TableExchange(Glucose::staticType(), Merge, this)};
    for (qsizetype index = 0; index < m_exchanges.size(); ++index) {
        const TableExchange* exchange = m_exchanges.at(index);
        connect(exchange, &TableExchange::failedLocally, this, &SyncronizeCloudManager::failLocally);
        connect(exchange, &TableExchange::failedRemotely, this, &SyncronizeCloudManager::failRemotely);
        // value() gives null past the end: with three exchanges, index 2 asks for 3, so the last
        // one is connected to replaceTables().
        if (const TableExchange* next = m_exchanges.value(index + 1))
            connect(exchange, &TableExchange::exchanged, next, &TableExchange::start);
        else
            connect(exchange, &TableExchange::exchanged, this, &SyncronizeCloudManager::replaceTables);
    }
    m_exchanges.first()->start();
}

void SyncronizeCloudManager::replaceTables()
{
    const QString error = sqlite::SQLiteManager::transact([this] {
        for (const TableExchange* exchange : std::as_const(m_exchanges)) {
            // A null text means success. The first failure ends the loop, and its text becomes the
            // result of the transaction.
            if (QString failure = exchange->replaceRows(); !failure.isNull())
                return failure;
        }
        return QString();
    });
    if (!error.isNull()) {
        failLocally(error);
        return;
    }
    showingErrors(GlucoseManager::noteSynchronised);
    InsulineRateManager::dispose();
    GlucoseRateManager::dispose();
    Halvena::loadAllData();
    end(true);
}

void SyncronizeCloudManager::failLocally(const QString& error)
{
    mobileframework::ErrorView::show(error);
    end(false);
}

void SyncronizeCloudManager::failRemotely()
{
    Message::showKey("syncronizecloudmanager.failed");
    end(false);
}

void SyncronizeCloudManager::end(bool succeeded)
{
    // Often called from a signal of one of these exchanges, so they are deleted later, not while
    // their own code is still running. After an early failure the list is empty.
    for (TableExchange* exchange : std::exchange(m_exchanges, {}))
        exchange->deleteLater();
    UploadQueue::instance()->release();
    m_slotSwitcher.release();
    WaitView::close();
    // Cleared before the signal, so that a listener can start another run at once.
    m_isRunning = false;
    emit finished(succeeded);
}

} // namespace app

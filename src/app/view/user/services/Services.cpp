/*
 * Runs the repeated downloads and the connection test, and keeps the screen busy through one
 * shared count of tasks. restart() only asks for the network slot; startDownloads() runs when the
 * switcher reports that it has finished. test() reads the newest reading's date locally, then asks
 * the back end, and the answer makes report() readable.
 */
#include "app/view/user/services/Services.h"

#include "app/framework/Errors.h"
#include "app/framework/LocaleManager.h"
#include "app/view/alert/AlertManager.h"
#include "app/view/prescription/PrescriptionSyncManager.h"
#include "app/view/user/food/FoodSyncManager.h"
#include "framework/datamanager/cloud/RemoteServiceFactory.h"
#include "sqlite/SQLiteManager.h"

namespace app {

Services::Services(QQuickItem* parent)
    : MainView(parent)
{
    connect(&m_slotSwitcher, &slotswitcher::SlotSwitcher::slotSwitchFinished, this,
            &Services::startDownloads);
    connect(&LocaleManager::getResource(), &framework::ResourceManager::change, this,
            &Services::reportChanged);
}

void Services::restart()
{
    m_slotSwitcher.switchDedicatedNetworkSlot();
}

void Services::startDownloads()
{
    const QList<SyncManager*> downloads{new PrescriptionSyncManager, new AlertManager, new FoodSyncManager};
    for (SyncManager* download : downloads) {
        // Counted before sync(), so that a download which ends at once still finds its task to
        // take off.
        countTasks(+1);
        // With the screen as context, the connection ends with it, and a later finish touches
        // nothing that is gone.
        connect(download, &SyncManager::finished, this, [this] { countTasks(-1); });
        download->sync(nullptr);
    }
}

void Services::test()
{
    const bool isRead = showingErrors([this] {
        const auto row = sqlite::SQLiteManager::getSingleData("select max(date) as date from glucose");
        // Over an empty table max() gives one row with null, which becomes the empty text that
        // report() shows as no readings.
        m_lastReadingDate = row ? row->value("date").toString() : QString();
    });
    // The last answer stays as it was, and the back end is not asked.
    if (!isRead)
        return;

    // Stands for this one request. It is a child of the screen, and finish() deletes it only later
    // because it runs inside the request's own callback.
    auto* call = new QObject(this);
    const auto finish = [this, call](bool isAnswering) {
        call->deleteLater();
        countTasks(-1);
        m_isAnswering = isAnswering;
        emit reportChanged();
    };
    countTasks(+1);
    framework::RemoteServiceFactory::createInstance(
        call, "LoginService", "IsServiceActive", [finish](const auto&) { finish(true); },
        [finish](const auto&) { finish(false); })
        ->call();
}

QString Services::report() const
{
    // Tests whether there was an answer at all, not whether it was good; the value itself is read
    // below.
    if (!m_isAnswering)
        return {};
    const QString date =
        m_lastReadingDate.isEmpty() ? qtTrId("userview.services.noreadings") : m_lastReadingDate;
    return qtTrId("userview.services.testresult")
        .replace("{0}", *m_isAnswering ? "OK" : "NOT OK")
        .replace("{1}", date.toHtmlEscaped());
}

void Services::countTasks(int change)
{
    // Three downloads and a test make 4; the screen is free again only when all four have ended.
    m_tasks += change;
    setBusy(m_tasks > 0);
}

} // namespace app

#pragma once

#include "slotswitcher/SlotSwitcher.h"
#include "sqlite/AsyncSQLiteManager.h"

namespace app {

/// Sends the readings that the back end has yet to accept. It shows nothing: one that fails stays pending.
class AutoSyncCloudManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(int totalToSync READ totalToSync NOTIFY totalToSyncChanged)
public:
    explicit AutoSyncCloudManager(QObject* parent);

    static AutoSyncCloudManager* instance();

    /// Starts a run, unless nobody has logged in. Asked for during one, it follows that one.
    void execute();
    bool isRunning() const { return m_isRunning; }
    /// The uploads of the run that have yet to end.
    int totalToSync() const { return m_totalToSync; }

signals:
    void totalToSyncChanged();
    /// A run has ended, and none follows it.
    void finished();

private:
    void onPendingRead(const sqlite::EntitiesEvent& event);
    void send(const framework::EntityList& batch);
    void onUploadEnded();
    void setTotalToSync(int total);
    void endRun();

    slotswitcher::SlotSwitcher m_slotSwitcher;
    sqlite::AsyncSQLiteManager m_reader;
    int m_totalToSync = 0;
    bool m_isRunning = false;
    bool m_runsAgain = false;
};

} // namespace app

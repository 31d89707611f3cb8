#pragma once

#include "slotswitcher/SlotSwitcher.h"

namespace app {

class TableExchange;

/// The full synchronisation of the glucose bands, the insulin bands and the readings, behind the wait popup.
///
/// All three are exchanged with the back end first. Only then are the tables replaced, in one transaction
/// that does not span the event loop, so a reading that is stored meanwhile is never rolled back with it.
class SyncronizeCloudManager : public QObject {
    Q_OBJECT
public:
    explicit SyncronizeCloudManager(QObject* parent);

    /// There is one for the run: a synchronisation outlives the screen that asked for it.
    static SyncronizeCloudManager* instance();

    /// Does nothing while one is under way. A failure is shown, and leaves the tables' content as it was.
    void execute();
    bool isRunning() const { return m_isRunning; }

signals:
    void finished(bool succeeded);

private:
    void exchangeTables();
    void replaceTables();
    void failLocally(const QString& error);
    void failRemotely();
    void end(bool succeeded);

    slotswitcher::SlotSwitcher m_slotSwitcher;
    QList<TableExchange*> m_exchanges;
    bool m_isRunning = false;
};

} // namespace app

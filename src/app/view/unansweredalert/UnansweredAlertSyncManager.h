#pragma once

#include "app/framework/SyncManager.h"

#include <QSet>

namespace app {

/// Replaces the local table of the alerts that await an answer with the back end's, at every login.
class UnansweredAlertSyncManager : public SyncManager {
    Q_OBJECT
public:
    /// It has no date marker, and ignores one that is named.
    /// After a login's download, the answers kept from notifications go.
    void sync(SyncListener* loginManager, const QString& dateField = {},
              const QString& dateValue = {}) override;

    /// The alerts that the back end waits for, as downloaded; read at finished().
    const QSet<int>& waiting() const { return m_waiting; }

protected:
    QStringList queries() const override;
    QString store(int query, const framework::Rows& rows) override;
    /// In a login, a question of an alert that the device lacks brings the alerts, so that it can be shown.
    void followUp(const std::function<void()>& done) override;

private:
    QSet<int> m_waiting;
    bool m_isLogin = false;
};

} // namespace app

#pragma once

#include "app/framework/MobileManager.h"
#include "slotswitcher/SlotSwitcher.h"

class QJSEngine;
class QQmlEngine;

namespace app {

/// The run's list of UnansweredAlert records, and the sending of their answers. The list is empty until it
/// is read; a read keeps the answers set to alerts that it still lists, and presets the others to yes.
class UnansweredAlertManager : public app::MobileManager {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int totalUnansweredAlerts READ totalUnansweredAlerts NOTIFY entitiesChanged)
    Q_PROPERTY(bool sending READ isSending NOTIFY sendingChanged)
public:
    static constexpr char ALERTS_REPLIED[] = "alertsReplied";

    /// With a default for the parent, QML would make an instance of its own and not ask create().
    explicit UnansweredAlertManager(QObject* parent);

    static UnansweredAlertManager* getInstance();
    static UnansweredAlertManager* create(QQmlEngine*, QJSEngine*);

    int totalUnansweredAlerts() const { return entities()->length(); }
    bool isSending() const { return m_sending; }
    Q_INVOKABLE static QString questionOf(int alertId);

    /// Sends all answers, unless they are on their way already. Several that are all yes may be unread, so
    /// they need a first confirmation: without it nothing is sent, and the result is true.
    /// When the back end does not take them, the patient is told and the list stays as it is.
    bool responseAll(bool firstConfirmationDone);
    /// Takes the alerts off the list, its count and the table: their answers have been taken.
    void forget(const QList<int>& alertIds);
    /// Whether the alert's answer was taken after that step of the downloads, so that a download asked for
    /// then may still list it.
    bool isAnsweredSince(int alertId, quint64 step) const { return m_answeredAt.value(alertId) > step; }

signals:
    /// The back end has taken the answers, and their alerts have left the list and the table.
    void alertsReplied();
    void sendingChanged();

protected:
    void onGetEntitiesCompleted(const sqlite::EntitiesEvent& event) override;

private:
    void sendReplies();
    void setSending(bool sending);

    slotswitcher::SlotSwitcher m_slotSwitcher;
    bool m_sending = false;
    /// By alert, the step of the downloads at which its answer was taken.
    QHash<int, quint64> m_answeredAt;
};

} // namespace app

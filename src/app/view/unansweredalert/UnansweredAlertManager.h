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
    /// Takes the answer given to a question's notification off the list, and sends it. Should it not go,
    /// it is kept, the patient is told that it will go later, and sendKeptReplies() sends it.
    void answer(int alertId, bool response);
    /// Sends the answers kept from notifications, if any, with the signed-in patient's credentials.
    void sendKeptReplies();
    /// Downloads the list of the questions that still wait, and reads it anew: a restored backup holds the
    /// list of its day.
    void downloadAnew();
    /// Takes the alerts off the list, its count and the table: their answers have been taken.
    void forget(const QList<int>& alertIds);
    /// Whether the alert's answer was taken after that step of the downloads, so that a download asked for
    /// then may still list it.
    bool isAnsweredSince(int alertId, quint64 step) const { return m_answeredAt.value(alertId) > step; }
    /// The alerts whose answers wait to be sent.
    QSet<int> keptAlertIds() const;

signals:
    /// The back end has taken the answers, and their alerts have left the list and the table.
    void alertsReplied();
    void sendingChanged();

protected:
    void onGetEntitiesCompleted(const sqlite::EntitiesEvent& event) override;

private:
    /// By alert, the answer: true for yes.
    using Replies = QList<std::pair<int, bool>>;
    /// Hears whether the replies went, and the alerts whose replies were dropped.
    using Sent = std::function<void(bool isSent, const QList<int>& notWaited)>;

    void sendReplies();
    /// Sends only the replies to alerts that the back end still waits for, as its list says just before
    /// they go: another device, or the device before a restored backup, may have answered the others.
    void sendWaited(const Replies& replies, const Sent& done);
    void sendKeptReplies(bool isToldIfLater);
    /// May throw SQLError.
    Replies keptReplies() const;
    void setKeptReplies(const Replies& replies);
    void setSending(bool sending);

    slotswitcher::SlotSwitcher m_slotSwitcher;
    bool m_sending = false;
    /// By alert, the step of the downloads at which its answer was taken.
    QHash<int, quint64> m_answeredAt;
    bool m_sendingKept = false;
    /// Further answers were kept while the kept ones were on their way.
    bool m_keptMeanwhile = false;
    bool m_toldMeanwhile = false;
};

} // namespace app

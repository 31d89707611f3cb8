/*
 * Sends answers to alerts on two paths: the whole list at once, and single answers from
 * notifications, which are stored first so that they outlast a failed send. Both paths go through
 * sendWaited(), which asks the back end what still waits and drops the other replies. Alerts that
 * are dealt with leave the list and the table through forget(), which also notes the download
 * step. One flag for each path, m_sending and m_sendingKept, keeps it to one send at a time.
 */
#include "app/view/unansweredalert/UnansweredAlertManager.h"

#include "app/framework/Errors.h"
#include "app/framework/RecordSender.h"
#include "app/framework/SyncManager.h"
#include "app/model/AlertReply.h"
#include "app/model/UnansweredAlert.h"
#include "app/view/alert/AlertManager.h"
#include "app/view/unansweredalert/UnansweredAlertSyncManager.h"
#include "framework/security/SessionManager.h"
#include "mobileframework/view/Message.h"
#include "platform/Device.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/parameters/Parameter.h"

#include <QJSEngine>

using namespace framework;
using sqlite::SQLiteManager;

namespace app {
namespace {

constexpr char ALREADY_ANSWERED[] = "unansweredalertmanager.alreadyanswered";
// The key of a stored parameter, not of a message like the one above.
constexpr char KEPT_REPLIES[] = "unansweredalertmanager.keptreplies";

} // namespace

UnansweredAlertManager::UnansweredAlertManager(QObject* parent)
    : MobileManager(parent)
{
    // QML gets this shared instance through create(), and its engine must not delete it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    // The methods use entities() without a null check, so a list must be there before the first
    // read.
    setEntities(std::make_shared<EntityList>());
}

UnansweredAlertManager* UnansweredAlertManager::getInstance()
{
    return platform::singleInstance<UnansweredAlertManager>();
}

UnansweredAlertManager* UnansweredAlertManager::create(QQmlEngine*, QJSEngine*)
{
    return getInstance();
}

QString UnansweredAlertManager::questionOf(int alertId)
{
    return AlertManager::questionOf(alertId);
}

void UnansweredAlertManager::onGetEntitiesCompleted(const sqlite::EntitiesEvent& event)
{
    // A login reads the list anew while the patient may be answering it.
    QHash<int, bool> answers;
    // If the old list has no for 4 and yes for 5, and the new one holds 4 and 6, then 4 keeps its
    // no and 6 starts with yes. The answers are set before the base class gets the event.
    for (const auto& alert : entities()->as<UnansweredAlert>())
        answers.insert(alert->alertid(), alert->confirmed());
    for (const auto& alert : event.entities->as<UnansweredAlert>())
        alert->setConfirmed(answers.value(alert->alertid(), true));
    MobileManager::onGetEntitiesCompleted(event);
}

bool UnansweredAlertManager::responseAll(bool firstConfirmationDone)
{
    const auto alerts = entities()->as<UnansweredAlert>();
    // A single alert, or several with a no among them, goes out without the first confirmation.
    if (!firstConfirmationDone && alerts.size() > 1
        && std::ranges::all_of(alerts, &UnansweredAlert::confirmed))
        return true;
    if (!m_sending) {
        // Set before the slot switch, so that a second call during the switch does not send again.
        setSending(true);
        m_slotSwitcher.switchDedicatedNetworkSlot(this, [this] { sendReplies(); });
    }
    return false;
}

void UnansweredAlertManager::sendReplies()
{
    Replies replies;
    // The ids are fixed now, because a login may renew the list during the send, and only the
    // alerts answered here may be forgotten.
    QList<int> alertIds;
    for (const auto& alert : entities()->as<UnansweredAlert>()) {
        replies.append({alert->alertid(), alert->confirmed()});
        alertIds.append(alert->alertid());
    }
    sendWaited(replies, [this, alertIds](bool isSent, const QList<int>& notWaited) {
        setSending(false);
        m_slotSwitcher.release();
        if (!isSent) {
            mobileframework::Message::showKey("unansweredalertmanager.notsent", "unansweredalertview.title");
            return;
        }
        // This includes the alerts whose replies were dropped, as the back end no longer waits for
        // them.
        forget(alertIds);
        emit alertsReplied();
        if (!notWaited.isEmpty())
            mobileframework::Message::showKey(ALREADY_ANSWERED, "unansweredalertview.title");
    });
}

void UnansweredAlertManager::sendWaited(const Replies& replies, const Sent& done)
{
    auto* check = new UnansweredAlertSyncManager;
    connect(check, &SyncManager::finished, this, [check, replies, done](bool succeeded) {
        if (!succeeded) {
            done(false, {});
            return;
        }
        const auto waited = std::make_shared<EntityList>();
        QList<int> notWaited;
        // With replies to 4 and 5 and only 5 still waiting, one AlertReply goes out for 5, and
        // notWaited holds 4.
        for (const auto& [alertId, response] : replies) {
            if (!check->waiting().contains(alertId)) {
                notWaited.append(alertId);
                continue;
            }
            const auto reply = std::make_shared<AlertReply>();
            reply->setAlertid(alertId);
            reply->setResponse(response);
            waited->addEntity(reply);
        }
        // Nothing left to send counts as sent, so that the callers clear the alerts all the same.
        if (waited->length() == 0)
            done(true, notWaited);
        else
            RecordSender::send(AlertReply::staticType(), waited,
                               [done, notWaited](bool isAccepted) { done(isAccepted, notWaited); });
    });
    check->sync(nullptr);
}

void UnansweredAlertManager::answer(int alertId, bool response)
{
    Replies kept;
    // If the stored answers cannot be read, stop here: storing the new one alone would overwrite
    // them.
    if (!showingErrors([&] { kept = keptReplies(); }))
        return;
    // A later answer to the same alert replaces the earlier one. The list is stored before the
    // send, so a failure loses nothing.
    kept.removeIf([alertId](const auto& reply) { return reply.first == alertId; });
    kept.append({alertId, response});
    setKeptReplies(kept);
    // Answered, the question is no longer to be answered on the list.
    forget({alertId});
    sendKeptReplies(true);
}

void UnansweredAlertManager::sendKeptReplies()
{
    sendKeptReplies(false);
}

void UnansweredAlertManager::sendKeptReplies(bool isToldIfLater)
{
    // The running send works on its own copy of the answers. This call only leaves a mark, and the
    // callback then sends again. One caller that wants the message is enough to have it shown.
    if (m_sendingKept) {
        m_keptMeanwhile = true;
        m_toldMeanwhile = m_toldMeanwhile || isToldIfLater;
        return;
    }
    Replies kept;
    if (SessionManager::userId() == 0 || !showingErrors([&] { kept = keptReplies(); }) || kept.isEmpty())
        return;
    m_sendingKept = true;
    sendWaited(kept, [this, kept, isToldIfLater](bool isSent, const QList<int>& notWaited) {
        m_sendingKept = false;
        if (!isSent && isToldIfLater)
            mobileframework::Message::showKey("unansweredalertmanager.sendlater",
                                              "unansweredalertview.title");
        if (isSent) {
            // Read again, since answers may have been added or changed during the send. Only a
            // pair equal in both id and answer is removed: if 4 was sent as yes and is now kept as
            // no, the no stays for the next round.
            Replies left;
            showingErrors([&] { left = keptReplies(); });
            left.removeIf([&kept](const auto& reply) { return kept.contains(reply); });
            setKeptReplies(left);
            // The list asked for just before may have brought them back.
            QList<int> alertIds;
            for (const auto& reply : kept)
                alertIds.append(reply.first);
            forget(alertIds);
            if (!notWaited.isEmpty())
                mobileframework::Message::showKey(ALREADY_ANSWERED, "unansweredalertview.title");
        }
        // The marks are cleared before the call, which may set them anew. Without a mark a failed
        // send is not repeated here, so it does not loop while the connection is down.
        if (std::exchange(m_keptMeanwhile, false))
            sendKeptReplies(std::exchange(m_toldMeanwhile, false));
    });
}

void UnansweredAlertManager::downloadAnew()
{
    auto* download = new UnansweredAlertSyncManager;
    connect(download, &SyncManager::finished, this, [this](bool succeeded) {
        // After a failed download the list in memory stays as it was.
        if (succeeded)
            getAllEntities(UnansweredAlert::staticType());
    });
    download->sync(nullptr);
}

QSet<int> UnansweredAlertManager::keptAlertIds() const
{
    // Stays empty when the stored answers cannot be read.
    QSet<int> alertIds;
    showingErrors([&] {
        for (const auto& reply : keptReplies())
            alertIds.insert(reply.first);
    });
    return alertIds;
}

// Kept with the patient's id, so that another patient's login does not send them.
UnansweredAlertManager::Replies UnansweredAlertManager::keptReplies() const
{
    // The text 7;4:1,5:0 holds yes to alert 4 and no to alert 5, both from patient 7. Any other
    // patient, or a text without exactly two parts, gets no replies.
    const QStringList parts = sqlite::Parameter::getValue(KEPT_REPLIES).split(';');
    Replies replies;
    if (parts.size() != 2 || parts.first().toInt() != SessionManager::userId())
        return replies;
    for (const QString& reply : parts.last().split(',', Qt::SkipEmptyParts))
        replies.append({reply.section(':', 0, 0).toInt(), reply.section(':', 1) == "1"});
    return replies;
}

void UnansweredAlertManager::setKeptReplies(const Replies& replies)
{
    // Writes the form that keptReplies() reads. With no replies left the parameter is removed, so
    // no bare patient id stays behind.
    QStringList texts;
    for (const auto& [alertId, response] : replies)
        texts.append(QString("%1:%2").arg(alertId).arg(response ? 1 : 0));
    showingErrors([&] {
        if (texts.isEmpty())
            sqlite::Parameter::removeField(KEPT_REPLIES);
        else
            sqlite::Parameter::setValue(KEPT_REPLIES,
                                        QString::number(SessionManager::userId()) + ';' + texts.join(','));
    });
}

// One by one, since a login may have brought further alerts while the answers were on their way.
void UnansweredAlertManager::forget(const QList<int>& alertIds)
{
    // One step serves all these ids, and it is noted even for an alert that is not on the list,
    // since a download already asked for may still bring it. isAnsweredSince() compares against
    // it.
    const quint64 step = SyncManager::nextStep();
    for (const int id : alertIds)
        m_answeredAt.insert(id, step);
    Entities waiting;
    for (const auto& alert : entities()->as<UnansweredAlert>()) {
        if (!alertIds.contains(alert->alertid()))
            waiting.append(alert);
    }
    // The list is replaced only if an alert has left it.
    if (waiting.size() < entities()->length())
        setEntities(std::make_shared<EntityList>(waiting));
    // One transaction, so that the table loses all of these alerts or none.
    succeeded(SQLiteManager::transact([&] {
        for (const int id : alertIds)
            SQLiteManager::executeSQLStatement("delete from main.UnansweredAlert where alertid = ?", {id});
        return QString();
    }));
}

void UnansweredAlertManager::setSending(bool sending)
{
    m_sending = sending;
    emit sendingChanged();
}

} // namespace app

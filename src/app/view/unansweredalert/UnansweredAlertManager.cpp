#include "app/view/unansweredalert/UnansweredAlertManager.h"

#include "app/framework/Errors.h"
#include "app/framework/RecordSender.h"
#include "app/framework/SyncManager.h"
#include "app/model/AlertReply.h"
#include "app/model/UnansweredAlert.h"
#include "app/view/alert/AlertManager.h"
#include "mobileframework/view/Message.h"
#include "platform/Device.h"
#include "sqlite/SQLiteManager.h"

#include <QJSEngine>

using namespace framework;
using sqlite::SQLiteManager;

namespace app {

UnansweredAlertManager::UnansweredAlertManager(QObject* parent)
    : MobileManager(parent)
{
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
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
    for (const auto& alert : entities()->as<UnansweredAlert>())
        answers.insert(alert->alertid(), alert->confirmed());
    for (const auto& alert : event.entities->as<UnansweredAlert>())
        alert->setConfirmed(answers.value(alert->alertid(), true));
    MobileManager::onGetEntitiesCompleted(event);
}

bool UnansweredAlertManager::responseAll(bool firstConfirmationDone)
{
    const auto alerts = entities()->as<UnansweredAlert>();
    if (!firstConfirmationDone && alerts.size() > 1
        && std::ranges::all_of(alerts, &UnansweredAlert::confirmed))
        return true;
    if (!m_sending) {
        setSending(true);
        m_slotSwitcher.switchDedicatedNetworkSlot(this, [this] { sendReplies(); });
    }
    return false;
}

void UnansweredAlertManager::sendReplies()
{
    const auto replies = std::make_shared<EntityList>();
    QList<int> alertIds;
    for (const auto& alert : entities()->as<UnansweredAlert>()) {
        const auto reply = std::make_shared<AlertReply>();
        reply->setAlertid(alert->alertid());
        reply->setResponse(alert->confirmed());
        replies->addEntity(reply);
        alertIds.append(alert->alertid());
    }
    RecordSender::send(AlertReply::staticType(), replies, [this, alertIds](bool isAccepted) {
        setSending(false);
        m_slotSwitcher.release();
        if (!isAccepted) {
            mobileframework::Message::showKey("unansweredalertmanager.notsent", "unansweredalertview.title");
            return;
        }
        forget(alertIds);
        emit alertsReplied();
    });
}

// One by one, since a login may have brought further alerts while the answers were on their way.
void UnansweredAlertManager::forget(const QList<int>& alertIds)
{
    const quint64 step = SyncManager::nextStep();
    for (const int id : alertIds)
        m_answeredAt.insert(id, step);
    Entities waiting;
    for (const auto& alert : entities()->as<UnansweredAlert>()) {
        if (!alertIds.contains(alert->alertid()))
            waiting.append(alert);
    }
    if (waiting.size() < entities()->length())
        setEntities(std::make_shared<EntityList>(waiting));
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

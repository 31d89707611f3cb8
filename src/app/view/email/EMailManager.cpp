#include "app/view/email/EMailManager.h"

#include "framework/datamanager/cloud/RemoteServiceFactory.h"
#include "framework/utils/Strings.h"
#include "mobileframework/view/Message.h"
#include "mobileframework/view/WaitView.h"

using namespace framework;
using mobileframework::Message;
using mobileframework::WaitView;

namespace app {
namespace {

/// Every answer but false, 0, an empty text and none.
bool saysSent(const QVariant& answer)
{
    switch (answer.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Double:
        return answer.toDouble() != 0;
    case QMetaType::QString:
        return !answer.toString().isEmpty();
    default:
        return !answer.isNull();
    }
}

/// Whether the back end itself answered that it failed, so that the mail is known not to have gone. A call
/// that got no answer, or none that could be read, may have been carried out all the same.
bool isBackEndsFault(const amf::Fault& fault)
{
    return !fault.isUnsent && !fault.mayHaveArrived();
}

} // namespace

EMailManager::EMailManager(QObject* parent)
    : QObject(parent)
    , m_send(RemoteServiceFactory::createInstance(
          this, "MailService", "Send",
          [this](const ResultEvent& event) {
              onAnswered(saysSent(event.result) ? "emailmanager.send.sucessfull" : "emailmanager.send.fail");
          },
          [this](const FaultEvent& event) {
              onAnswered(isBackEndsFault(event.fault) ? "emailmanager.send.fault"
                                                      : "emailmanager.send.connectionfail");
          }))
{
}

void EMailManager::send(const QString&, const QString& to, const QString& subject, const QString& body,
                        bool isHTML)
{
    if (Strings::isEmpty(to)) {
        Message::showKey("emailmanager.to.empty");
        emit finished();
        return;
    }
    m_slotSwitcher.switchDedicatedNetworkSlot(this, [this, values = QVariantList{to, subject, body, isHTML}] {
        WaitView::show();
        // The gateway changes with the network, and the mailer of the error reports lasts the whole run.
        m_send->reloadEndPoint();
        m_send->call(values);
    });
}

void EMailManager::onAnswered(const QString& messageKey)
{
    WaitView::close();
    m_slotSwitcher.release();
    Message::showKey(messageKey, "menu.mail");
    emit finished();
}

} // namespace app

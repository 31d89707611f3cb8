#pragma once

#include "mobileframework/view/IErrorMail.h"
#include "slotswitcher/SlotSwitcher.h"

namespace framework {
class RemoteService;
}

namespace app {

/// Sends mail through the back end's mail service, behind the wait popup, and tells the patient the outcome.
class EMailManager : public QObject, public mobileframework::IErrorMail {
    Q_OBJECT
public:
    explicit EMailManager(QObject* parent = nullptr);

    /// The sender plays no part: the back end has its own. A blank recipient is refused with a message.
    void send(const QString& from, const QString& to, const QString& subject = {}, const QString& body = {},
              bool isHTML = true) override;

signals:
    /// The outcome of a mail has been shown.
    void finished();

private:
    void onAnswered(const QString& messageKey);

    slotswitcher::SlotSwitcher m_slotSwitcher;
    framework::RemoteService* m_send;
};

} // namespace app

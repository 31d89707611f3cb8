#pragma once

#include "amf/Messages.h"
#include "gateway/Accounts.h"
#include "gateway/Database.h"
#include "gateway/HttpServer.h"
#include "gateway/services/EntityService.h"
#include "gateway/services/LoginService.h"
#include "gateway/services/MailService.h"

#include <QUrl>

namespace gateway {

/// A stand-in for the care service's back end: its three services over HTTP and AMF, on this machine only.
class Gateway : public QObject {
    Q_OBJECT
public:
    /// Keeps its database and its mails in the folder. Throws std::runtime_error when it cannot.
    explicit Gateway(const QDir& folder);

    HttpServer& server() { return m_server; }
    Database& database() { return m_database; }
    Accounts& accounts() { return m_accounts; }
    /// Where calls go, once the server listens.
    QUrl endPoint() const;

protected:
    /// Deals with a call that has come in: runs it and sends its answer.
    virtual void serve(const amf::Call& call, const Responder& responder);

    amf::Answer run(const amf::Call& call);
    static void send(const amf::Call& call, const amf::Answer& answer, const Responder& responder);
    /// Sends the answer, and a copy of it when the next call comes on the same connection
    /// (Responder::sendTwice): a client that takes the answers on a connection in turn reads the copy as the
    /// answer to that call.
    static void sendTwice(const amf::Call& call, const amf::Answer& answer, const Responder& responder);
    MailService& mailService() { return m_mail; }

private:
    void onPosted(const QByteArray& body, const Responder& responder);
    QVariant dispatch(const amf::Call& call);

    Database m_database;
    Accounts m_accounts;
    LoginService m_login;
    EntityService m_entities;
    MailService m_mail;
    HttpServer m_server;
};

} // namespace gateway

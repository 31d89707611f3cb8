/*
 * Sends each call as an Exchange through a connection pool and reports its end by signal. call()
 * encodes the request and returns a token; when the exchange emits answered, deliver() decodes the
 * body into a result or a fault, and when it emits failed, the fault is passed on.
 */
#include "amf/RemotingClient.h"

#include "amf/Messages.h"
#include "amf/http/ConnectionPool.h"
#include "amf/http/Exchange.h"
#include "platform/Device.h"

#include <QUuid>

namespace amf {

RemotingClient::RemotingClient(QObject* parent)
    : QObject(parent)
{
}

RemotingClient::~RemotingClient() = default;

Token RemotingClient::call(const QString& source, const QString& operation, const QVariantList& arguments)
{
    const QString messageId = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // The response name stays at its default for every call, so the message id is what ties an
    // answer to its call.
    const QByteArray request = encodeCall({source, operation, arguments, m_destination, messageId});

    Token token = std::make_shared<QVariantMap>();
    auto* exchange = new Exchange(m_endPoint, request, m_requestTimeout, this);
    // Connected before the exchange is queued, so that no signal is missed. The lambdas share
    // ownership of the token.
    connect(exchange, &Exchange::answered, this,
            [this, token, messageId](const QByteArray& body) { deliver(token, body, messageId); });
    connect(exchange, &Exchange::failed, this,
            [this, token](const Fault& reason) { emit fault(token, reason); });
    platform::singleInstance<ConnectionPool>()->enqueue(exchange);
    return token;
}

void RemotingClient::deliver(const Token& token, const QByteArray& body, const QString& messageId)
{
    const Answer answer = decodeAnswer(body, messageId);
    if (const auto* reason = std::get_if<Fault>(&answer))
        emit fault(token, *reason);
    else
        emit result(token, std::get<QVariant>(answer));
}

} // namespace amf

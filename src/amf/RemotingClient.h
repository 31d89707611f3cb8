#pragma once

#include "amf/Fault.h"

#include <QObject>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <memory>

namespace amf {

/// Stands for one call and comes back with its answer. The caller may put data of its own in it.
using Token = std::shared_ptr<QVariantMap>;

/// Calls operations of a remoting gateway over HTTP.
///
/// Every call ends in exactly one result or fault, never from within call(). A request goes out once:
/// it is not repeated when its connection breaks. An answer that names another call is no answer to this
/// one: the call faults as one whose answer could not be read. Deleting the client abandons its calls.
class RemotingClient : public QObject {
    Q_OBJECT
public:
    explicit RemotingClient(QObject* parent = nullptr);
    ~RemotingClient() override;

    QUrl endPoint() const { return m_endPoint; }
    void setEndPoint(const QUrl& url) { m_endPoint = url; }
    void setDestination(const QString& destination) { m_destination = destination; }
    /// Counted from when a call gets a free connection. Zero or less is no limit.
    void setRequestTimeout(std::chrono::milliseconds timeout) { m_requestTimeout = timeout; }

    Token call(const QString& source, const QString& operation, const QVariantList& arguments);

signals:
    void result(const amf::Token& token, const QVariant& value);
    void fault(const amf::Token& token, const amf::Fault& fault);

private:
    void deliver(const Token& token, const QByteArray& body, const QString& messageId);

    QUrl m_endPoint;
    QString m_destination;
    std::chrono::milliseconds m_requestTimeout{0};
};

} // namespace amf

#pragma once

#include "amf/RemotingClient.h"

#include <functional>

namespace framework {

struct ResultEvent {
    /// The answer as it was decoded.
    QVariant result;
    amf::Token token;
};

struct FaultEvent {
    amf::Fault fault;
    amf::Token token;
};

using ResultListener = std::function<void(const ResultEvent&)>;
using FaultListener = std::function<void(const FaultEvent&)>;

/// One operation of one service of the back end. It reports nothing to the patient and retries nothing.
class RemoteService : public QObject {
    Q_OBJECT
public:
    /// What each new service starts from.
    struct Settings {
        QString destination;
        /// The scheme of a composed address.
        bool sslMode = true;
        /// In seconds; below 1 there is none.
        int requestTimeout = -1;
        /// The gateway's address. While it is null, a new service composes it from the configuration.
        QString endPoint;
        /// A path segment between the configured address and the gateway's name.
        QString entityEndPoint;
        /// A prefix of every service name.
        QString mainEndPointName;
        /// Hears the faults of each service that has no listener of its own.
        FaultListener globalFault;
    };

    /// The run's settings.
    static Settings& shared();
    /// The configured address of the back end with its scheme, without the gateway's name.
    static QString configuredBase();

    explicit RemoteService(QObject* parent = nullptr);

    void setName(const QString& name) { m_name = name; }
    void setMethod(const QString& method) { m_method = method; }
    /// For this service only.
    void setEndPoint(const QString& url);
    /// Takes the shared address, composing it where needed.
    void reloadEndPoint();

    /// The token comes back with the call's result or fault.
    amf::Token call(const QVariantList& values = {});
    /// Calls again with the values of the last call.
    amf::Token recall();

signals:
    void result(const framework::ResultEvent& event);
    void fault(const framework::FaultEvent& event);

private:
    void reportFault(const FaultEvent& event);

    amf::RemotingClient m_client;
    FaultListener m_globalFault;
    QString m_name;
    QString m_method;
    QVariantList m_values;
};

} // namespace framework

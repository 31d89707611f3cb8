#include "framework/datamanager/cloud/RemoteService.h"

#include "framework/datamanager/xml/XMLLoader.h"
#include "platform/Device.h"

#include <QMetaMethod>

namespace framework {
namespace {

struct Shared : QObject {
    using QObject::QObject;

    RemoteService::Settings settings;
    QString composedEntityEndPoint;
};

} // namespace

RemoteService::Settings& RemoteService::shared()
{
    return platform::singleInstance<Shared>()->settings;
}

QString RemoteService::configuredBase()
{
    return (shared().sslMode ? "https://" : "http://") + XMLLoader::element("backendurl");
}

RemoteService::RemoteService(QObject* parent)
    : QObject(parent)
    , m_globalFault(shared().globalFault)
{
    m_client.setDestination(shared().destination);
    m_client.setRequestTimeout(std::chrono::seconds(shared().requestTimeout));
    reloadEndPoint();

    connect(&m_client, &amf::RemotingClient::result, this,
            [this](const amf::Token& token, const QVariant& value) {
                emit result({value, token});
            });
    connect(&m_client, &amf::RemotingClient::fault, this,
            [this](const amf::Token& token, const amf::Fault& fault) {
                reportFault({fault, token});
            });
}

void RemoteService::setEndPoint(const QString& url)
{
    m_client.setEndPoint(QUrl(url));
}

void RemoteService::reloadEndPoint()
{
    Settings& settings = shared();
    QString& composedWith = platform::singleInstance<Shared>()->composedEntityEndPoint;
    const bool hasSegment = !settings.entityEndPoint.isEmpty();
    if (settings.endPoint.isEmpty() || (hasSegment && settings.entityEndPoint != composedWith)) {
        composedWith = settings.entityEndPoint;
        settings.endPoint = configuredBase() + '/' + (hasSegment ? settings.entityEndPoint + '/' : QString())
                            + XMLLoader::element("endpoint");
    }
    setEndPoint(settings.endPoint);
}

amf::Token RemoteService::call(const QVariantList& values)
{
    m_values = values;
    return recall();
}

amf::Token RemoteService::recall()
{
    const QString& prefix = shared().mainEndPointName;
    return m_client.call(prefix.isEmpty() ? m_name : prefix + '.' + m_name, m_method, m_values);
}

void RemoteService::reportFault(const FaultEvent& event)
{
    if (m_globalFault && !isSignalConnected(QMetaMethod::fromSignal(&RemoteService::fault)))
        m_globalFault(event);
    else
        emit fault(event);
}

} // namespace framework

#include "framework/datamanager/cloud/RemoteServiceFactory.h"

namespace framework {

RemoteService* RemoteServiceFactory::createInstance(QObject* owner, const QString& name,
                                                    const QString& method, const ResultListener& result,
                                                    const FaultListener& fault)
{
    auto* service = new RemoteService(owner);
    service->setName(name);
    service->setMethod(method);
    if (result)
        QObject::connect(service, &RemoteService::result, owner, result);
    if (fault)
        QObject::connect(service, &RemoteService::fault, owner, fault);
    return service;
}

} // namespace framework

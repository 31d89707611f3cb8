#pragma once

#include "framework/datamanager/cloud/RemoteService.h"

namespace framework {

class RemoteServiceFactory {
public:
    /// A service for one operation, with its listeners. It belongs to the owner, and its calls end with it.
    static RemoteService* createInstance(QObject* owner, const QString& name, const QString& method,
                                         const ResultListener& result = {}, const FaultListener& fault = {});
};

} // namespace framework

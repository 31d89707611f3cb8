#pragma once

#include "framework/datamanager/model/Entity.h"
#include "framework/datamanager/model/EntityList.h"

#include <QtQml/qqmlregistration.h>

namespace mobileframework {

// The record and list classes of the framework are made in C++ only; the layouts reach them through the
// managers, and know their properties from these registrations.

struct EntityForeign {
    Q_GADGET
    QML_FOREIGN(framework::Entity)
    QML_ANONYMOUS
};

struct EntityListForeign {
    Q_GADGET
    QML_FOREIGN(framework::EntityList)
    QML_ANONYMOUS
};

} // namespace mobileframework

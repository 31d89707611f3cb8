#pragma once

#include "framework/datamanager/model/EntityList.h"

#include <functional>

namespace app {

/// Sends records that the device does not keep: once, to the gateway in force, and showing nothing.
class RecordSender {
public:
    /// Hears false after a refusal as after a fault. It is not called once the run has ended.
    using Done = std::function<void(bool isAccepted)>;

    static void send(const framework::EntityPtr& entity, const Done& done = {});
    /// In one call, also when the list is empty.
    static void send(const framework::EntityType& type, const framework::EntityListPtr& entities,
                     const Done& done);
};

} // namespace app

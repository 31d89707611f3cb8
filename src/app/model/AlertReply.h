#pragma once

#include "framework/datamanager/model/Entity.h"

namespace app {

/// The patient's answer to an alert. It is only sent.
class AlertReply : public framework::Entity {
    Q_OBJECT
    ENTITY_TYPE(AlertReply)
    ENTITY_FIELD(qint64, alertid, Alertid)
    /// True is yes.
    ENTITY_FIELD(bool, response, Response)
};

} // namespace app

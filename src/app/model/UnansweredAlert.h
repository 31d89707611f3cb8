#pragma once

#include "sqlite/MobileEntity.h"

namespace app {

/// An alert that still awaits the patient's answer.
class UnansweredAlert : public sqlite::MobileEntity {
    Q_OBJECT
    ENTITY_TYPE(UnansweredAlert)
    ENTITY_FIELD(qint64, alertid, Alertid)
    /// The answer chosen on screen; true is yes.
    ENTITY_TRANSIENT(bool, confirmed, Confirmed)
};

} // namespace app

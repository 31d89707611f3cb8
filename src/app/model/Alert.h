#pragma once

#include "sqlite/MobileEntity.h"

namespace app {

/// An alert of the care team, as far as the device keeps it.
class Alert : public sqlite::MobileEntity {
    Q_OBJECT
    ENTITY_TYPE(Alert)
    /// The back end's id of the alert.
    ENTITY_FIELD(qint64, id, Id)
    /// Empty for an alert that only informs.
    ENTITY_FIELD(QString, question, Question)
};

} // namespace app

#pragma once

#include "app/model/Prescription.h"

namespace app {

/// A medicine to take.
class PrescriptionPill : public Prescription {
    Q_OBJECT
    ENTITY_TYPE(PrescriptionPill)
    ENTITY_FIELD(QString, labname, Labname)
    /// The medicine's name.
    ENTITY_FIELD(QString, description, Description)
    ENTITY_FIELD(QString, presentation, Presentation)
    ENTITY_FIELD(QString, activeprinciple, Activeprinciple)
    /// The amount of one intake.
    ENTITY_FIELD(qint64, quantity, Quantity)
    ENTITY_FIELD(QString, unitname, Unitname)
    ENTITY_FIELD(QString, medicinetime, Medicinetime)
};

} // namespace app

#pragma once

#include "app/model/Prescription.h"

namespace app {

/// A dose of long-acting insulin.
class PrescriptionBasalInsulin : public Prescription {
    Q_OBJECT
    ENTITY_TYPE(PrescriptionBasalInsulin)
    ENTITY_FIELD(QString, insulinname, Insulinname)
    ENTITY_FIELD(double, dose, Dose)
    ENTITY_FIELD(QString, insulintime, Insulintime)
    Q_CLASSINFO("Optional", "dose")
};

} // namespace app

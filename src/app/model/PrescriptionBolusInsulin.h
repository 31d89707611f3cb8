#pragma once

#include "app/model/Prescription.h"

namespace app {

/// The rule for a dose of rapid insulin.
class PrescriptionBolusInsulin : public Prescription {
    Q_OBJECT
    ENTITY_TYPE(PrescriptionBolusInsulin)
    ENTITY_FIELD(QString, insulinname, Insulinname)
    ENTITY_FIELD(double, scale, Scale)
    ENTITY_FIELD(QString, insulintime, Insulintime)
    ENTITY_FIELD(double, insulinactiontime, Insulinactiontime)
    ENTITY_FIELD(double, correctionfactor, Correctionfactor)
    /// Grams of carbohydrate for one unit of insulin.
    ENTITY_FIELD(double, carbohydratesxinsulin, Carbohydratesxinsulin)
    Q_CLASSINFO("Optional", "scale")
    Q_CLASSINFO("Optional", "insulinactiontime")
    Q_CLASSINFO("Optional", "correctionfactor")
    Q_CLASSINFO("Optional", "carbohydratesxinsulin")
};

} // namespace app

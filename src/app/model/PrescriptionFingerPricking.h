#pragma once

#include "app/model/Prescription.h"

namespace app {

/// When to measure around a meal.
class PrescriptionFingerPricking : public Prescription {
    Q_OBJECT
    ENTITY_TYPE(PrescriptionFingerPricking)
    ENTITY_FIELD(QString, executiontimebeforemeal, Executiontimebeforemeal)
    ENTITY_FIELD(QString, executiontimeaftermeal, Executiontimeaftermeal)
};

} // namespace app

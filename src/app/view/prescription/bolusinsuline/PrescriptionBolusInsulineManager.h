#pragma once

#include "app/view/prescription/PrescriptionManager.h"

namespace app {

/// Reads the prescriptions of rapid insulin.
class PrescriptionBolusInsulineManager : public PrescriptionManager {
public:
    explicit PrescriptionBolusInsulineManager(QObject* parent = nullptr);
};

} // namespace app

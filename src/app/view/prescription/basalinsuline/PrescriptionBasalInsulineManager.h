#pragma once

#include "app/view/prescription/PrescriptionManager.h"

namespace app {

/// Reads the prescriptions of long-acting insulin.
class PrescriptionBasalInsulineManager : public PrescriptionManager {
public:
    explicit PrescriptionBasalInsulineManager(QObject* parent = nullptr);
};

} // namespace app

#pragma once

#include "app/view/prescription/PrescriptionManager.h"

namespace app {

/// Reads the prescriptions of pills.
class PrescriptionPillManager : public PrescriptionManager {
public:
    explicit PrescriptionPillManager(QObject* parent = nullptr);
};

} // namespace app

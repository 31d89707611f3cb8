#pragma once

#include "app/view/prescription/PrescriptionManager.h"

namespace app {

/// Reads the prescriptions of glucose tests.
class PrescriptionFingerPrickingManager : public PrescriptionManager {
public:
    explicit PrescriptionFingerPrickingManager(QObject* parent = nullptr);
};

} // namespace app

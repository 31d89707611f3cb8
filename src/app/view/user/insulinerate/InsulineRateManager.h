#pragma once

#include "app/framework/MobileManager.h"

namespace app {

/// The run's list of insulin bands, from which the reading editor proposes a dose.
class InsulineRateManager : public app::MobileManager {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using MobileManager::MobileManager;

    /// Reads nothing. The object is always the same, so a screen may stay bound to it.
    static InsulineRateManager* getInstance();
    /// Drops the list.
    static void dispose();

    /// The units of the first band that holds the value; 0 when none does.
    static double getDefaultInsulineUnits(double value);
};

} // namespace app

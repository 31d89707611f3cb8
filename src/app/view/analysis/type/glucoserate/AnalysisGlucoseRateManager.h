#pragma once

#include "app/view/analysis/AnalysisManager.h"

namespace app {

class AnalysisGlucoseRateManager : public AnalysisManager {
public:
    using AnalysisManager::AnalysisManager;

    /// Answers the `date`, `time` and `value` of each reading, oldest first.
    void getGlucoseRate(QDate start, QDate end);
};

} // namespace app

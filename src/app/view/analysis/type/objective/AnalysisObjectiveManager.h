#pragma once

#include "app/view/analysis/AnalysisManager.h"

namespace app {

class AnalysisObjectiveManager : public AnalysisManager {
public:
    using AnalysisManager::AnalysisManager;

    /// Answers three slices: the readings above, below and inside the patient's objective, whose ends are
    /// inside. Each has a `value` in whole per cent, which add up to 100, its range as markup in `label`, and
    /// a `description`. A period without readings has no slices. Only dynamicEntitiesChanged() tells of the
    /// answer.
    void getObjective(QDate start, QDate end);

protected:
    void onGetDynamicEntitiesCompleted(const sqlite::StatementEvent& event) override;
};

} // namespace app

#pragma once

#include "app/view/analysis/AnalysisManager.h"

namespace app {

/// Each query answers one row, whose `value` is null when the period has no reading.
class AnalysisHaemoglobinManager : public AnalysisManager {
public:
    using AnalysisManager::AnalysisManager;

    /// The estimate in per cent.
    void getHbA1C(QDate start, QDate end);
    /// In the patient's unit.
    void getAverageBloodGlucose(QDate start, QDate end);

    /// That of the last answer.
    QVariant value() const { return rows().value(0).toMap().value("value"); }
};

} // namespace app

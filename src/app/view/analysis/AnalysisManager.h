#pragma once

#include "app/framework/MobileManager.h"

#include <QDate>

namespace app {

/// The base of the queries over the readings of a period, whose first and last day both count. The answer
/// comes in the background into dynamicEntities(), where the last one stays until then, and after a failure.
class AnalysisManager : public app::MobileManager {
    Q_OBJECT
public:
    static constexpr char ANALYSIS_COMPLETED[] = "analysisCompleted";

    using MobileManager::MobileManager;

    /// The last answer's rows, for a chart; none before the first.
    QVariantList rows() const;

signals:
    void analysisCompleted();

protected:
    /// Selects the columns from the period's readings. The parameters fill the question marks of the columns.
    void analyse(const QString& columns, QDate start, QDate end, const QVariantList& parameters = {},
                 const QString& order = {});
    void onGetDynamicEntitiesCompleted(const sqlite::StatementEvent& event) override;
};

} // namespace app

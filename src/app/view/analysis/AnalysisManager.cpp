/*
 * Puts together one select over the glucose readings of a period for the derived managers, and
 * signals when its answer has come.
 */
#include "app/view/analysis/AnalysisManager.h"

#include "framework/utils/Dates.h"

using framework::Dates;

namespace app {

QVariantList AnalysisManager::rows() const
{
    const framework::Rows rows = dynamicEntities().value_or(framework::Rows());
    return {rows.begin(), rows.end()};
}

void AnalysisManager::analyse(const QString& columns, QDate start, QDate end, const QVariantList& parameters,
                              const QString& order)
{
    QString sql = "select " + columns + " from glucose where date(date) >= ? and date(date) <= ?";
    if (!order.isEmpty())
        sql += " order by " + order;
    // Values are bound in the order of the question marks, so those of the columns must precede
    // the two dates.
    getDynamicEntities(sql, parameters + QVariantList{Dates::toDateISO(start), Dates::toDateISO(end)});
}

// An override that does not call this one emits no analysisCompleted().
void AnalysisManager::onGetDynamicEntitiesCompleted(const sqlite::StatementEvent& event)
{
    MobileManager::onGetDynamicEntitiesCompleted(event);
    emit analysisCompleted();
}

} // namespace app

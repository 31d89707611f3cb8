/*
 * Passes the slices of its manager to the pie. It listens to dynamicEntitiesChanged(), because
 * this manager does not emit analysisCompleted().
 */
#include "app/view/analysis/type/objective/AnalysisObjectiveView.h"

namespace app {

AnalysisObjectiveView::AnalysisObjectiveView(QQuickItem* parent)
    : AnalysisTypeBase(parent)
{
    connect(&m_analysisManager, &AnalysisManager::dynamicEntitiesChanged, this,
            &AnalysisTypeBase::resultChanged);
}

QString AnalysisObjectiveView::labelOf(const QVariantMap& slice) const
{
    return QString::number(slice["value"].toInt()) + " %";
}

// The first analysis thus covers the period that the filter bar holds, not the base's current
// month.
std::pair<QDate, QDate> AnalysisObjectiveView::openingPeriod() const
{
    return {glucoseFilter()->startDate(), glucoseFilter()->endDate()};
}

QString AnalysisObjectiveView::objective() const
{
    const QVariantList all = slices();
    return all.isEmpty() ? QString() : all.last().toMap()["label"].toString();
}

} // namespace app

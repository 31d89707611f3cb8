/*
 * Runs two queries over the same period and shows both results. Each manager keeps just its own
 * last answer, hence one for each figure. Their answers arrive separately, and each emits
 * resultChanged().
 */
#include "app/view/analysis/type/haemoglobin/AnalysisHaemoglobinView.h"

#include "framework/utils/Numbers.h"

using framework::Numbers;

namespace app {
namespace {

QString textOf(const AnalysisHaemoglobinManager& manager)
{
    return Numbers::toDecimalText(Numbers::round(manager.value().toDouble(), 2));
}

} // namespace

AnalysisHaemoglobinView::AnalysisHaemoglobinView(QQuickItem* parent)
    : AnalysisTypeBase(parent)
{
    for (const AnalysisManager* manager : {&m_analysisHbA1CManager, &m_analysisAverageBloodGlucoseManager})
        connect(manager, &AnalysisManager::analysisCompleted, this, &AnalysisTypeBase::resultChanged);
}

void AnalysisHaemoglobinView::analyse(QDate start, QDate end)
{
    m_analysisHbA1CManager.getHbA1C(start, end);
    m_analysisAverageBloodGlucoseManager.getAverageBloodGlucose(start, end);
}

QString AnalysisHaemoglobinView::hbA1C() const
{
    return textOf(m_analysisHbA1CManager);
}

QString AnalysisHaemoglobinView::average() const
{
    return textOf(m_analysisAverageBloodGlucoseManager);
}

// Before the first answer there are no entities, and the period does not count as empty. One
// manager is enough to ask, since both queries cover the same readings.
bool AnalysisHaemoglobinView::isEmpty() const
{
    return m_analysisHbA1CManager.dynamicEntities() && m_analysisHbA1CManager.value().isNull();
}

} // namespace app

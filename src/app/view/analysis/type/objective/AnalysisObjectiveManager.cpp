/*
 * Counts the readings of a period against the patient's objective in one query, and replaces the
 * row of counts with the slices of a pie. The base's handler is not called, so analysisCompleted()
 * stays silent here.
 */
#include "app/view/analysis/type/objective/AnalysisObjectiveManager.h"

#include "app/model/User.h"
#include "framework/utils/Numbers.h"

using namespace framework;

namespace app {
namespace {

Rows slicesOf(const Row& counts)
{
    const double total = counts["total_global"].toDouble();
    // Guards the divisions below; without readings the two sums are null as well.
    if (total == 0)
        return {};
    // Of 8 readings, 1 above and 7 below round to 13 and 88. The larger drops to 87, which leaves
    // 0 for the inside slice instead of -1.
    double above = Numbers::round(counts["total_max"].toDouble() * 100 / total, 0);
    double below = Numbers::round(counts["total_min"].toDouble() * 100 / total, 0);
    // Two halves that both went up: 12.5 and 87.5.
    if (above + below > 100)
        --(above > below ? above : below);

    const auto user = User::current();
    const QString min = Numbers::toDecimalText(user->minobjective());
    const QString max = Numbers::toDecimalText(user->maxobjective());
    const auto slice = [&](double share, const QString& range, const QString& description) {
        return Row{{"value", share},
                   {"label", range + ' ' + user->getUnitDescription()},
                   {"description", description}};
    };
    // The inside slice takes the remainder, so the three add up to 100. It must stay last, where
    // AnalysisObjectiveView::objective() looks for it.
    return {slice(above, "> " + max, qtTrId("analysisview.type.objectives.max")),
            slice(below, "&lt; " + min, qtTrId("analysisview.type.objectives.min")),
            slice(100 - above - below, min + " - " + max, qtTrId("analysisview.type.objectives.objective"))};
}

} // namespace

void AnalysisObjectiveManager::getObjective(QDate start, QDate end)
{
    const auto user = User::current();
    // A comparison counts as 1 or 0, so each sum is a number of readings. Both are strict, which
    // leaves the ends of the objective inside.
    analyse("count(*) as total_global, sum(value < ?) as total_min, sum(value > ?) as total_max", start, end,
            {user->minobjective(), user->maxobjective()});
}

void AnalysisObjectiveManager::onGetDynamicEntitiesCompleted(const sqlite::StatementEvent& event)
{
    setDynamicEntities(slicesOf(event.data.first()));
}

} // namespace app

#include "app/view/analysis/type/haemoglobin/AnalysisHaemoglobinManager.h"

#include "app/model/User.h"

namespace app {
namespace {

constexpr int MGDL_PER_MMOLL = 18;

} // namespace

void AnalysisHaemoglobinManager::getHbA1C(QDate start, QDate end)
{
    // The published relation: the average in mg/dl is 28.7 × HbA1c − 46.7.
    analyse("((avg(value) * ?) + 46.7) / 28.7 as value", start, end,
            {User::current()->useMGDLUnit() ? 1 : MGDL_PER_MMOLL});
}

void AnalysisHaemoglobinManager::getAverageBloodGlucose(QDate start, QDate end)
{
    analyse("avg(value) as value", start, end);
}

} // namespace app

/*
 * Asks for the single readings of a period, ordered by time.
 */
#include "app/view/analysis/type/glucoserate/AnalysisGlucoseRateManager.h"

namespace app {

void AnalysisGlucoseRateManager::getGlucoseRate(QDate start, QDate end)
{
    analyse("date, time, value", start, end, {}, "date, time");
}

} // namespace app

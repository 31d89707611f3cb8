/*
 * Starts the analysis of a screen, first for openingPeriod() at activation, then for each period
 * that the filter bar reports.
 */
#include "app/view/analysis/AnalysisTypeBase.h"

#include "app/model/User.h"
#include "framework/utils/Dates.h"
#include "platform/Clock.h"

using framework::Dates;

namespace app {

std::pair<QDate, QDate> AnalysisTypeBase::openingPeriod() const
{
    const QDate today = platform::Clock::today();
    return {Dates::getStartDay(today), Dates::getEndDay(today)};
}

QString AnalysisTypeBase::unit()
{
    return User::current()->getUnitDescription();
}

// The filter bar is a required QML property, still null in the constructor, so the connection has
// to wait until the component is complete.
void AnalysisTypeBase::componentComplete()
{
    MainView::componentComplete();
    connect(m_glucoseFilter, &GlucoseFilter::filterChanged, this,
            [this](const GlucoseFilterEvent& event) { analyse(event.startDate, event.endDate); });
}

void AnalysisTypeBase::viewActivate()
{
    MainView::viewActivate();
    const auto [start, end] = openingPeriod();
    analyse(start, end);
}

} // namespace app

/*
 * Draws the readings by their index, not by their time, so the axis counts positions and labelOf()
 * turns a position back into a day.
 */
#include "app/view/analysis/type/glucoserate/AnalysisGlucoseRateView.h"

#include "app/model/User.h"
#include "framework/formatter/TimeFormatter.h"
#include "framework/utils/Dates.h"
#include "framework/utils/Numbers.h"

using namespace framework;

namespace app {

AnalysisGlucoseRateView::AnalysisGlucoseRateView(QQuickItem* parent)
    : AnalysisTypeBase(parent)
{
    connect(&m_analysisManager, &AnalysisManager::loadDynamicEntitiesSucessfull, this, [this] {
        m_linearAxis->setRange(0, viewportMax());
        emit resultChanged();
    });
}

QString AnalysisGlucoseRateView::labelOf(double position) const
{
    // The cast drops the fraction, so 3.7 names the reading at index 3. Past the last reading, or
    // before the first answer, the row is empty and so is the label.
    const auto& readings = m_analysisManager.dynamicEntities();
    const Row reading = readings ? readings->value(static_cast<qsizetype>(position)) : Row();
    if (reading.isEmpty())
        return {};
    // The text is cut by position and must begin as in 2024-05-07: characters 0 to 3 are the year,
    // 5 and 6 the month, 8 and 9 the day.
    const QString date = reading["date"].toString();
    return date.left(4) + " - " + Dates::getMonthNameByID(date.mid(5, 2).toInt()) + " - " + date.mid(8, 2);
}

QString AnalysisGlucoseRateView::dataTipOf(const QVariantMap& row) const
{
    const QTime time = Dates::toTime(row["time"]);
    const QString moment =
        Dates::toDateNonISO(Dates::toDate(row["date"])) + ' '
        + (User::current()->use12HTimeSet() ? TimeFormatter::format12H(time) : TimeFormatter::format(time));
    return "<b>" + Numbers::toDecimalText(row["value"].toDouble()) + ' ' + unit() + "</b><br>"
           + moment.toHtmlEscaped();
}

} // namespace app

/*
 * Keeps a start and an end date in step with two date inputs and tells the screen when the patient
 * picks another pair. A pick goes through dispatchFilterChanged(), which stores both dates before
 * it judges them; followToday() and include() move the dates from the code's side and emit
 * datesChanged alone.
 */
#include "app/view/glucose/GlucoseFilter.h"

#include "framework/utils/Dates.h"
#include "mobileframework/view/Message.h"
#include "platform/Clock.h"

using framework::Dates;
using mobileframework::DateInput;

namespace app {

GlucoseFilter::GlucoseFilter(QQuickItem* parent)
    : Slot(parent)
    , m_endDate(platform::Clock::today())
    , m_endSetOn(m_endDate)
{
    m_startDate = Dates::getStartDay(m_endDate);
}

void GlucoseFilter::componentComplete()
{
    Slot::componentComplete();
    init();
    for (const DateInput* input : {m_dtStartDate, m_dtEndDate})
        connect(input, &DateInput::dateChanged, this, &GlucoseFilter::dispatchFilterChanged);
    // On a tablet the date pattern can be changed over the screen.
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible())
            init();
    });
}

void GlucoseFilter::init()
{
    m_dtStartDate->setDate(m_startDate);
    m_dtEndDate->setDate(m_endDate);
}

void GlucoseFilter::include(QDate day)
{
    if (!day.isValid())
        return;
    // With 1 to 15 May chosen, 20 May gives 1 to 20 May; a day within the range changes neither
    // end.
    m_startDate = std::min(m_startDate, day);
    m_endDate = std::max(m_endDate, day);
    init();
    emit datesChanged();
}

void GlucoseFilter::setQuerying(bool querying)
{
    if (std::exchange(m_querying, querying) != querying)
        emit queryingChanged();
}

void GlucoseFilter::followToday()
{
    const QDate today = platform::Clock::today();
    // Back a day, with a journey west, the end stays: it holds the readings of the day that was left.
    if (m_endDate != m_endSetOn || today <= m_endDate)
        return;
    // An end of 10 May set on 10 May becomes 11 May the next day, and is marked as set then, so it
    // goes on following. An end of 8 May picked on 10 May differs from its mark and stays.
    m_endDate = m_endSetOn = today;
    if (m_dtEndDate)
        m_dtEndDate->setDate(today);
    emit datesChanged();
}

void GlucoseFilter::dispatchFilterChanged()
{
    m_startDate = m_dtStartDate->date();
    m_endDate = m_dtEndDate->date();
    // A pick of the start renews this mark too, so an end left at yesterday counts from then on as
    // a fixed day.
    m_endSetOn = platform::Clock::today();
    emit datesChanged();
    if (Dates::isBiggerOrEqualThen(m_startDate, m_endDate))
        emit filterChanged({m_startDate, m_endDate});
    else
        mobileframework::Message::showKey("glucosefilter.enddatebiggerthenstartdate");
}

} // namespace app

/*
 * Keeps a time and the text that shows it in step: each setter stores its value, rewrites the text
 * through showTime() and only then signals, so listeners find both up to date. A picker opened
 * from here feeds its result back through setTime().
 */
#include "mobileframework/components/TimeInput.h"

#include "framework/formatter/TimeFormatter.h"
#include "mobileframework/Layouts.h"
#include "mobileframework/components/TimePicker.h"

namespace mobileframework {
using framework::TimeFormatter;

void TimeInput::setTime(QTime time)
{
    m_time = time;
    showTime();
    emit timeChanged();
}

void TimeInput::setShowSeconds(bool showSeconds)
{
    m_showSeconds = showSeconds;
    showTime();
    emit formChanged();
}

void TimeInput::setUse12HTimeSet(bool use12HTimeSet)
{
    m_use12HTimeSet = use12HTimeSet;
    showTime();
    emit formChanged();
    // While the field is being made its time may be yet to come, and a listener would take none for it.
    if (isComponentComplete())
        emit timeChanged();
}

int TimeInput::preferredWidth() const
{
    // Seconds and the 12-hour form each widen the field by one increment. In density class 160
    // both together give 60 + 2 * 25 = 110.
    const int increments = int{m_showSeconds} + int{m_use12HTimeSet};
    return widthByDensity({45, 60, 90, 120, 180}) + increments * widthByDensity({19, 25, 37, 50, 74});
}

void TimeInput::openPicker()
{
    auto* picker = Layouts::create<TimePicker>(nullptr, {{"use12HTimeSet", m_use12HTimeSet}});
    picker->setCurrentTime(m_time);
    // Only the confirmed outcome is connected, so Cancel leaves the time as it is.
    connect(picker, &TimePicker::timePickerSet, this,
            [this](const TimePickerEvent& event) { setTime(event.time); });
    picker->open(this, true);
}

void TimeInput::showTime()
{
    setText(m_use12HTimeSet ? TimeFormatter::format12H(m_time, m_showSeconds)
                            : TimeFormatter::format(m_time, m_showSeconds));
}

} // namespace mobileframework

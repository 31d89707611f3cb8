/*
 * Reports OK with the time selected at that moment, and Cancel with a default event.
 */
#include "mobileframework/components/TimePicker.h"

namespace mobileframework {
void TimePicker::raiseOutcome(bool confirmed)
{
    if (confirmed)
        emit timePickerSet({TimePickerEvent::TIME_PICKER_SET, currentTime()});
    else
        emit timePickerCancel({});
}

} // namespace mobileframework

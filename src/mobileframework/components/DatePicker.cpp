/*
 * Reports the end of the dialog: the spinner's date when confirmed, an empty event otherwise.
 */
#include "mobileframework/components/DatePicker.h"

namespace mobileframework {
void DatePicker::raiseOutcome(bool confirmed)
{
    if (confirmed)
        emit datePickerSet({DatePickerEvent::DATE_PICKER_SET, currentDate()});
    else
        emit datePickerCancel({});
}

} // namespace mobileframework

/*
 * Holds a date and shows it as text. A pick in the dialog goes through the same setter as a
 * binding and then raises a second signal, so a handler of dateChanged() already reads the new
 * date.
 */
#include "mobileframework/components/DateInput.h"

#include "framework/utils/Dates.h"
#include "mobileframework/Layouts.h"
#include "mobileframework/components/DatePicker.h"

namespace mobileframework {
void DateInput::setDate(QDate date)
{
    m_date = date;
    setText(framework::Dates::toDateNonISO(date));
    emit valueChanged();
}

void DateInput::openPicker()
{
    auto* picker = Layouts::create<DatePicker>();
    picker->setCurrentDate(m_date);
    connect(picker, &DatePicker::datePickerSet, this, [this](const DatePickerEvent& event) {
        setDate(event.date);
        emit dateChanged();
    });
    picker->open(this, true);
}

} // namespace mobileframework

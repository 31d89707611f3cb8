#pragma once

#include "mobileframework/components/DateSpinner.h"
#include "mobileframework/components/Picker.h"
#include "mobileframework/events/DatePickerEvent.h"

namespace mobileframework {

/// A DateSpinner for a calendar day, with OK and Cancel.
class DatePicker : public mobileframework::Picker {
    Q_OBJECT
    QML_ELEMENT
    /// The spinner's selection. Setting none selects today.
    Q_PROPERTY(QDate currentDate READ currentDate WRITE setCurrentDate NOTIFY currentDateChanged)
    Q_PROPERTY(mobileframework::DateSpinner* spinner MEMBER m_spinner REQUIRED)
public:
    using Picker::Picker;

    QDate currentDate() const { return m_spinner->selectedDate(); }
    void setCurrentDate(QDate date) { m_spinner->setSelectedDate(date); }

signals:
    void datePickerSet(const mobileframework::DatePickerEvent& event);
    void datePickerCancel(const mobileframework::DatePickerEvent& event);
    void currentDateChanged();

protected:
    void raiseOutcome(bool confirmed) override;

private:
    DateSpinner* m_spinner = nullptr;
};

} // namespace mobileframework

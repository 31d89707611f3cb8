/*
 * Adds a time of day to the closing and reporting done by Picker. The picker stores no time
 * itself: currentTime reads and writes the DateSpinner directly, and raiseOutcome() reads it once
 * more for the event.
 */
#pragma once

#include "mobileframework/components/DateSpinner.h"
#include "mobileframework/components/Picker.h"
#include "mobileframework/events/TimePickerEvent.h"

namespace mobileframework {

/// A DateSpinner for a time of day, with OK and Cancel.
class TimePicker : public mobileframework::Picker {
    Q_OBJECT
    QML_ELEMENT
    /// The spinner's selection. Setting none selects now.
    Q_PROPERTY(QTime currentTime READ currentTime WRITE setCurrentTime NOTIFY currentTimeChanged)
    Q_PROPERTY(bool use12HTimeSet MEMBER m_use12HTimeSet NOTIFY use12HTimeSetChanged)
    Q_PROPERTY(mobileframework::DateSpinner* spinner MEMBER m_spinner REQUIRED)
public:
    using Picker::Picker;

    QTime currentTime() const { return m_spinner->selectedTime(); }
    void setCurrentTime(QTime time) { m_spinner->setSelectedTime(time); }

signals:
    void timePickerSet(const mobileframework::TimePickerEvent& event);
    void timePickerCancel(const mobileframework::TimePickerEvent& event);
    void currentTimeChanged();
    void use12HTimeSetChanged();

protected:
    void raiseOutcome(bool confirmed) override;

private:
    // Null until the creating QML sets the required property. Both accessors of currentTime go
    // straight through it, so they must not be called earlier.
    DateSpinner* m_spinner = nullptr;
    bool m_use12HTimeSet = false;
};

} // namespace mobileframework

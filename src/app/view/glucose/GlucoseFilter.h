#pragma once

#include "app/events/GlucoseFilterEvent.h"
#include "mobileframework/components/DateInput.h"

namespace app {

/// The bar in which the patient chooses the days that a screen shows: at first, this month up to today. It
/// queries nothing itself. An end that was today when it was set stays today as the date moves on, past
/// midnight or with a journey, so that a reading saved then is among those shown.
class GlucoseFilter : public mobileframework::Slot {
    Q_OBJECT
    QML_NAMED_ELEMENT(GlucoseFilterBase)
    /// The last pair chosen, also when it was refused.
    Q_PROPERTY(QDate startDate READ startDate NOTIFY datesChanged)
    Q_PROPERTY(QDate endDate READ endDate NOTIFY datesChanged)
    /// Set by the screen, to show a busy indicator.
    Q_PROPERTY(bool querying READ querying WRITE setQuerying NOTIFY queryingChanged)
    Q_PROPERTY(mobileframework::DateInput* dtStartDate MEMBER m_dtStartDate REQUIRED)
    Q_PROPERTY(mobileframework::DateInput* dtEndDate MEMBER m_dtEndDate REQUIRED)
public:
    explicit GlucoseFilter(QQuickItem* parent = nullptr);

    QDate startDate() const { return m_startDate; }
    QDate endDate() const { return m_endDate; }
    bool querying() const { return m_querying; }
    void setQuerying(bool querying);

    /// Takes the dates of the two inputs and announces them, or tells the patient that they are no range.
    void dispatchFilterChanged();
    /// Moves an end that stands for today on to the date of now, without announcing it. The screen calls it
    /// before it reads the dates.
    void followToday();
    /// Widens the days chosen to take in that one, without announcing it.
    void include(QDate day);

signals:
    /// After every pick that leaves a valid pair, also the same one; never on opening.
    void filterChanged(const app::GlucoseFilterEvent& event);
    void datesChanged();
    void queryingChanged();

protected:
    void componentComplete() override;

private:
    void init();

    QDate m_startDate;
    QDate m_endDate;
    /// The day that was today when the end was set.
    QDate m_endSetOn;
    bool m_querying = false;
    mobileframework::DateInput* m_dtStartDate = nullptr;
    mobileframework::DateInput* m_dtEndDate = nullptr;
};

} // namespace app

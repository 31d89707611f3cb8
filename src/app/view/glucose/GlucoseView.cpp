/*
 * Shows the readings of the filter's date range and leads to their editor. Each activation either
 * opens the editor on a meter reading passed as data, or takes back what the editor returned,
 * adjusts the dates and starts a query in the background. When its list arrives, onListLoaded()
 * looks for the edited reading and reports its row. The edited entity is kept in m_edited between
 * those two steps.
 */
#include "app/view/glucose/GlucoseView.h"

#include "app/events/GlucoseMeterEvent.h"
#include "app/framework/Errors.h"
#include "app/view/glucose/GlucoseEditView.h"

namespace app {

GlucoseView::GlucoseView(QQuickItem* parent)
    : MainView(parent)
    , m_glucoseManager(new GlucoseManager(this))
{
    setUseMenu(true);
    setManager(m_glucoseManager);
    setEditView(mobileframework::ViewClass::of<GlucoseEditView>(), Glucose::staticType());
    connect(m_glucoseManager, &GlucoseManager::loadEntitiesSucessfull, this, &GlucoseView::onListLoaded);
}

void GlucoseView::componentComplete()
{
    MainView::componentComplete();
    // The filter is set from QML, so it can be connected only once the component is complete. A
    // new choice of days forgets the edited reading, so that its row is not reported again.
    connect(m_glucoseFilter, &GlucoseFilter::filterChanged, this, [this](const GlucoseFilterEvent& event) {
        m_edited.reset();
        m_glucoseManager->loadByDates(event.startDate, event.endDate);
    });
    connect(m_glucoseManager, &GlucoseManager::queryStarted, this,
            [this] { m_glucoseFilter->setQuerying(true); });
    connect(m_glucoseManager, &GlucoseManager::queryFinished, this,
            [this] { m_glucoseFilter->setQuerying(false); });
}

void GlucoseView::viewActivate()
{
    if (const QVariant reading = data(); reading.canConvert<GlucoseMeterEvent>()) {
        // The event is cleared before the editor opens; otherwise the return from it would open
        // the editor again instead of loading the list.
        setData({});
        editMeterReading(reading.value<GlucoseMeterEvent>());
        return;
    }
    const auto returned = navigator()->poppedViewReturnedObject().value<EditData>();
    // What another manager's editor returned is ignored, as its entity need not be a Glucose,
    // which the casts below rely on.
    m_edited = returned.manager == m_glucoseManager ? returned.entity : nullptr;
    m_glucoseFilter->followToday();
    // Stays true when the query fails, so that an error is not also shown as a diary that has yet
    // to be synchronised.
    bool synchronised = true;
    showingErrors([&] { synchronised = GlucoseManager::isSynchronised(); });
    if (std::exchange(m_synchronised, synchronised) != synchronised)
        emit synchronisedChanged();
    // So that a reading saved for another day, a later one among them, is seen where it went. One that was
    // left unsaved is as it was stored, or never was.
    if (const auto* reading = static_cast<const Glucose*>(m_edited.get()); reading && reading->rowid() > 0)
        m_glucoseFilter->include(reading->dateAS());
    m_glucoseManager->loadByDates(m_glucoseFilter->startDate(), m_glucoseFilter->endDate());
}

void GlucoseView::editMeterReading(const GlucoseMeterEvent& event)
{
    const auto reading = std::make_shared<Glucose>();
    GlucoseEditView::takeMeterReading(*reading, event);
    edit(reading);
}

void GlucoseView::onListLoaded()
{
    if (!m_edited)
        return;
    const framework::Entities& readings = m_glucoseManager->entities()->visible();
    // The query has made new objects, so the row id is compared and not the pointer. The third
    // visible reading is reported as 2, and one outside the list not at all.
    const auto found = std::find_if(readings.begin(), readings.end(), [this](const auto& reading) {
        return static_cast<const Glucose&>(*reading).rowid() == m_edited->rowid();
    });
    if (found != readings.end())
        emit editedRowFound(static_cast<int>(found - readings.begin()));
}

} // namespace app

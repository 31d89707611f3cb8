#include "app/view/glucose/GlucoseEditView.h"

#include "app/events/GlucoseMeterEvent.h"
#include "mobileframework/view/Message.h"

namespace app {

std::shared_ptr<Glucose> GlucoseEditView::readingOf(const QVariant& data)
{
    return framework::entityCast<Glucose>(data.value<EditData>().entity);
}

void GlucoseEditView::takeMeterReading(Glucose& reading, const GlucoseMeterEvent& event)
{
    // The back-end key needs no care: an update keeps the one that its row has by then.
    reading.markAsModified(true);
    reading.setRowid(event.rowid);
    reading.setDateAS(event.date);
    reading.setTimeAS(event.time);
    reading.setValue(event.value);
}

void GlucoseEditView::save()
{
    if (const auto reading = readingOf(data()); reading && reading->value() == 0)
        mobileframework::Message::showKey("glucoseeditview.emptyvalue");
    else
        EditableView::save();
}

} // namespace app

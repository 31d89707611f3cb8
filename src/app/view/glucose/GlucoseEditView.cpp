#include "app/view/glucose/GlucoseEditView.h"

#include "app/events/GlucoseMeterEvent.h"
#include "app/view/glucose/GlucoseManager.h"
#include "app/view/glucose/GlucoseRow.h"
#include "framework/formatter/DateFormatter.h"
#include "mobileframework/components/Confirmation.h"
#include "mobileframework/view/Message.h"

using framework::DateFormatter;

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
    const auto reading = readingOf(data());
    if (reading && reading->value() == 0) {
        mobileframework::Message::showKey("glucoseeditview.emptyvalue");
    } else if (reading && GlucoseManager::isLaterThanNow(*reading)) {
        // A slip of the date wheel would otherwise go unseen: the diary ends today.
        const QString when =
            DateFormatter::format(reading->dateAS()) + " / " + GlucoseRow::timeText(reading->timeAS());
        mobileframework::Confirmation::show(qtTrId("glucoseeditview.laterthannow").arg(when), this, this,
                                            [this](const auto&) { EditableView::save(); });
    } else {
        EditableView::save();
    }
}

} // namespace app

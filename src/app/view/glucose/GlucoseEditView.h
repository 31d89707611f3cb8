#pragma once

#include "app/framework/EditableView.h"
#include "app/model/Glucose.h"

namespace app {

struct GlucoseMeterEvent;

/// The editor of one reading. Its two tabs get its data, and edit the same record in place.
class GlucoseEditView : public app::EditableView {
    Q_OBJECT
    QML_ELEMENT
    /// Whether the screen was opened to add a reading.
    Q_PROPERTY(bool adding READ isAdding CONSTANT)
public:
    using EditableView::EditableView;

    /// The reading in the data of the editor or of one of its tabs.
    static std::shared_ptr<Glucose> readingOf(const QVariant& data);
    /// Makes the record stand for the row that the meter driver has stored, so that saving it updates that
    /// row. It keeps what the meter does not know: the meal, the carbohydrates, the insulin and the notes.
    static void takeMeterReading(Glucose& reading, const GlucoseMeterEvent& event);

    /// Refuses a reading without a value, and asks before it stores one dated later than now.
    void save() override;

private:
    bool isAdding() const { return entity() && entity()->isAdded(); }
};

} // namespace app

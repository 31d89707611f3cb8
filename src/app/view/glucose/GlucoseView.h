#pragma once

#include "app/framework/MainView.h"
#include "app/view/glucose/GlucoseFilter.h"
#include "app/view/glucose/GlucoseManager.h"

namespace app {

struct GlucoseMeterEvent;

/// The diary: the readings of a date range, newest first, read again at every return to the screen.
///
/// Pushed with a GlucoseMeterEvent, it first opens the editor on that reading.
class GlucoseView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(app::GlucoseFilter* glucoseFilter MEMBER m_glucoseFilter REQUIRED)
    Q_PROPERTY(app::GlucoseManager* glucoseManager MEMBER m_glucoseManager CONSTANT)
    /// The reading of the row last tapped, until the list is read again.
    /// Whether the patient's readings have come from the care service, as of the last activation.
    Q_PROPERTY(bool synchronised READ synchronised NOTIFY synchronisedChanged)
    Q_PROPERTY(
        QObject* selectedGlucose READ editableEntity WRITE setEditableEntity NOTIFY editableEntityChanged)
public:
    explicit GlucoseView(QQuickItem* parent = nullptr);

    bool synchronised() const { return m_synchronised; }

signals:
    /// The list has been read again after a visit to the editor, whose reading is in this row.
    void editedRowFound(int index);
    void synchronisedChanged();

protected:
    void componentComplete() override;
    void viewActivate() override;

private:
    void editMeterReading(const GlucoseMeterEvent& event);
    void onListLoaded();

    GlucoseFilter* m_glucoseFilter = nullptr;
    GlucoseManager* m_glucoseManager;
    sqlite::MobileEntityPtr m_edited;
    bool m_synchronised = true;
};

} // namespace app

/*
 * Gives QML the manager of the bolus insulin prescriptions through a constant property.
 */
#pragma once

#include "app/framework/MainView.h"
#include "app/view/prescription/PrescriptionManager.h"

namespace app {

/// Lists the prescriptions of rapid insulin.
class PrescriptionBolusInsulinView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(app::PrescriptionManager* prescriptionBolusInsulinManager MEMBER m_prescriptions CONSTANT)
public:
    explicit PrescriptionBolusInsulinView(QQuickItem* parent = nullptr);

private:
    // Set once in the constructor, as CONSTANT requires, and deleted with the view, its parent.
    PrescriptionManager* m_prescriptions;
};

} // namespace app

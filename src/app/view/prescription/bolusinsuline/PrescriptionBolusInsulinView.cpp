/*
 * Makes the manager, which starts its query at once, with the view as its QObject parent.
 */
#include "app/view/prescription/bolusinsuline/PrescriptionBolusInsulinView.h"

#include "app/view/prescription/bolusinsuline/PrescriptionBolusInsulineManager.h"

namespace app {

PrescriptionBolusInsulinView::PrescriptionBolusInsulinView(QQuickItem* parent)
    : MainView(parent)
    , m_prescriptions(new PrescriptionBolusInsulineManager(this))
{
}

} // namespace app

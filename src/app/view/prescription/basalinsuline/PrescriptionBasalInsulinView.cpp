/*
 * Makes the manager, which starts its query at once, with the view as its QObject parent.
 */
#include "app/view/prescription/basalinsuline/PrescriptionBasalInsulinView.h"

#include "app/view/prescription/basalinsuline/PrescriptionBasalInsulineManager.h"

namespace app {

PrescriptionBasalInsulinView::PrescriptionBasalInsulinView(QQuickItem* parent)
    : MainView(parent)
    , m_prescriptions(new PrescriptionBasalInsulineManager(this))
{
}

} // namespace app

/*
 * Makes the manager, which starts its query at once, with the view as its parent.
 */
#include "app/view/prescription/pill/PrescriptionPillView.h"

#include "app/view/prescription/pill/PrescriptionPillManager.h"

namespace app {

PrescriptionPillView::PrescriptionPillView(QQuickItem* parent)
    : MainView(parent)
    , m_prescriptions(new PrescriptionPillManager(this))
{
}

} // namespace app

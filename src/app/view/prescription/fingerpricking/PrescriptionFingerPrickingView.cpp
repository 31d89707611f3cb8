/*
 * Makes the manager, which starts its query at once, with the view as its QObject parent.
 */
#include "app/view/prescription/fingerpricking/PrescriptionFingerPrickingView.h"

#include "app/view/prescription/fingerpricking/PrescriptionFingerPrickingManager.h"

namespace app {

PrescriptionFingerPrickingView::PrescriptionFingerPrickingView(QQuickItem* parent)
    : MainView(parent)
    , m_prescriptions(new PrescriptionFingerPrickingManager(this))
{
}

} // namespace app

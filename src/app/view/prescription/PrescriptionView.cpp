/*
 * Fills the base class's icon menu with four fixed items, each tied to the view class of one kind
 * of prescription. The unanswered alerts are no menu item but are pushed by a method of their own.
 */
#include "app/view/prescription/PrescriptionView.h"

#include "app/view/prescription/basalinsuline/PrescriptionBasalInsulinView.h"
#include "app/view/prescription/bolusinsuline/PrescriptionBolusInsulinView.h"
#include "app/view/prescription/fingerpricking/PrescriptionFingerPrickingView.h"
#include "app/view/prescription/pill/PrescriptionPillView.h"
#include "app/view/unansweredalert/UnansweredAlertView.h"

using mobileframework::ViewClass;

namespace app {
namespace {

// The items name view classes and hold no views. Making one of these views also makes its manager,
// which starts a query at once.
QList<ViewItem> kinds()
{
    return {
        {"prescription/pills", "prescriptionpillview.title", "prescriptionview.pills",
         ViewClass::of<PrescriptionPillView>()},
        {"prescription/fingerPricking", "prescriptionfingerprickingview.title",
         "prescriptionview.fingerpricking", ViewClass::of<PrescriptionFingerPrickingView>()},
        {"prescription/basalInsulin", "prescriptionbasalinsulinview.title", "prescriptionview.basalinsulin",
         ViewClass::of<PrescriptionBasalInsulinView>()},
        {"prescription/bolusInsulin", "prescriptionbolusinsulinview.title", "prescriptionview.bolusinsulin",
         ViewClass::of<PrescriptionBolusInsulinView>()},
    };
}

} // namespace

PrescriptionView::PrescriptionView(QQuickItem* parent)
    : IconMenuView(kinds(), parent)
{
}

void PrescriptionView::openUnansweredAlerts()
{
    // Without this check, a tap that comes while another view is on top could push the list again.
    if (isActive())
        navigator()->pushView<UnansweredAlertView>();
}

} // namespace app

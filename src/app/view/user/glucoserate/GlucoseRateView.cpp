/*
 * Sets up the shared band list with the glucose bands' manager, editor and record type. Making the
 * view calls GlucoseRateManager::getInstance(), which starts the read if none has been started.
 */
#include "app/view/user/glucoserate/GlucoseRateView.h"

#include "app/model/GlucoseRate.h"
#include "app/view/user/glucoserate/GlucoseRateEditView.h"
#include "app/view/user/glucoserate/GlucoseRateManager.h"

namespace app {

GlucoseRateView::GlucoseRateView(QQuickItem* parent)
    : BandView(GlucoseRateManager::getInstance(), mobileframework::ViewClass::of<GlucoseRateEditView>(),
               GlucoseRate::staticType(), parent)
{
}

} // namespace app

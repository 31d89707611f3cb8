/*
 * Sets up the shared band list with the insulin bands' manager, editor and record type. Getting
 * the manager starts no read here, unlike that of the glucose bands.
 */
#include "app/view/user/insulinerate/InsulineRateView.h"

#include "app/model/InsulineRate.h"
#include "app/view/user/insulinerate/InsulineRateEditView.h"
#include "app/view/user/insulinerate/InsulineRateManager.h"

namespace app {

InsulineRateView::InsulineRateView(QQuickItem* parent)
    : BandView(InsulineRateManager::getInstance(), mobileframework::ViewClass::of<InsulineRateEditView>(),
               InsulineRate::staticType(), parent)
{
}

} // namespace app

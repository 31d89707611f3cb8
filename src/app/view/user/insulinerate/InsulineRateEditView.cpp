/*
 * Sets up the shared band editor with the units field and two message ids about the bounds.
 */
#include "app/view/user/insulinerate/InsulineRateEditView.h"

namespace app {

InsulineRateEditView::InsulineRateEditView(QQuickItem* parent)
    : BandEditView({"units", "insulinerateeditview.minequaltomax", "insulinerateeditview.mingreaterthanmax"},
                   parent)
{
}

} // namespace app

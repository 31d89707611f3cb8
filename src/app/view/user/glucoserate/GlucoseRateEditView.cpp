/*
 * Sets up the shared band editor with the colour field and two message ids about the bounds.
 */
#include "app/view/user/glucoserate/GlucoseRateEditView.h"

namespace app {

GlucoseRateEditView::GlucoseRateEditView(QQuickItem* parent)
    : BandEditView({"color", "glucoserateeditview.minequaltomax", "glucoserateeditview.mingreaterthanmax"},
                   parent)
{
}

} // namespace app

/*
 * Switching either way sets m_hasRapidInsulin, and nothing here clears it again.
 */
#include "app/view/insulin/InsulinView.h"

namespace app {

void InsulinView::switchInsulin(bool toRapid)
{
    m_showsRapid = toRapid;
    m_hasRapidInsulin = true;
    emit insulinSwitched();
}

} // namespace app

/*
 * Gives a unit's trimmed description, or an empty text for an unknown id.
 */
#include "app/view/user/food/FoodView.h"

namespace app {

QString FoodView::unitDescription(int unitid)
{
    return FoodManager::getUnit(unitid).value_or(Unit()).description.trimmed();
}

} // namespace app

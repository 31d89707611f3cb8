/*
 * Resolves the unit's code through Lookups: 0 gives the blank entry, a code outside the table
 * nothing.
 */
#include "app/model/Food.h"

#include "app/model/Lookups.h"

namespace app {

std::optional<Unit> Food::unit() const
{
    return Lookups::unit(unitid());
}

} // namespace app

/*
 * Keeps the insulin bands and looks up the units for a value in them.
 */
#include "app/view/user/insulinerate/InsulineRateManager.h"

#include "app/model/InsulineRate.h"
#include "platform/Device.h"

namespace app {

InsulineRateManager* InsulineRateManager::getInstance()
{
    return platform::singleInstance<InsulineRateManager>();
}

void InsulineRateManager::dispose()
{
    getInstance()->setEntities(nullptr);
}

double InsulineRateManager::getDefaultInsulineUnits(double value)
{
    const auto band = findBand<InsulineRate>(getInstance()->entities(), value);
    // 0 is also what a band of 0 units gives, so the caller cannot tell the two cases apart.
    return band ? band->units() : 0;
}

} // namespace app

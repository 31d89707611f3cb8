/*
 * Keeps the glucose bands and finds the colour of a reading. The first getInstance() starts the
 * read of the table; when it completes without bands, the default ones are added to the list and
 * saved. getColor() goes through getInstance() too, so it can be what starts the read.
 */
#include "app/view/user/glucoserate/GlucoseRateManager.h"

#include "app/model/GlucoseRate.h"
#include "app/model/User.h"
#include "platform/Device.h"
#include "sqlite/SQLiteManager.h"

namespace app {
namespace {

// One band in both units; addDefaultBands() takes one pair. With 1 mmol/l at about 18 mg/dl, 70 to
// 120 becomes 3.9 to 6.7.
struct DefaultBand {
    std::pair<double, double> mgdl;
    std::pair<double, double> mmoll;
    int color;
};

constexpr DefaultBand DEFAULT_BANDS[] = {
    {{0, 69}, {0, 3.8}, 0x0066CC},
    {{70, 120}, {3.9, 6.7}, 0x009933},
    {{121, 180}, {6.8, 10}, 0xFF6600},
    {{181, 540}, {10.1, 30}, 0xCC0033},
};

} // namespace

GlucoseRateManager* GlucoseRateManager::getInstance()
{
    auto* manager = platform::singleInstance<GlucoseRateManager>();
    // The flag is set before the read begins, so a call made during it starts no second one.
    if (!std::exchange(manager->m_isReadStarted, true))
        manager->getAllEntities(GlucoseRate::staticType());
    return manager;
}

void GlucoseRateManager::dispose()
{
    // Not getInstance(), which would start a read just as the list is dropped.
    auto* manager = platform::singleInstance<GlucoseRateManager>();
    manager->setEntities(nullptr);
    manager->m_isReadStarted = false;
}

std::optional<int> GlucoseRateManager::getColor(double value)
{
    // With the default mg/dl bands, 100 lies in 70 to 120 and gives 0x009933. Without a matching
    // band there is no colour.
    const auto band = findBand<GlucoseRate>(getInstance()->entities(), value);
    return band ? std::optional(band->color()) : std::nullopt;
}

void GlucoseRateManager::onGetEntitiesCompleted(const sqlite::EntitiesEvent& event)
{
    // Comes first, because addDefaultBands() adds to entities() and needs the list in place.
    MobileManager::onGetEntitiesCompleted(event);
    if (!event.entities->haveEntities())
        addDefaultBands();
}

void GlucoseRateManager::addDefaultBands()
{
    for (const DefaultBand& values : DEFAULT_BANDS) {
        const auto [min, max] = User::current()->useMGDLUnit() ? values.mgdl : values.mmoll;
        const auto band = std::make_shared<GlucoseRate>();
        band->setMin(min);
        band->setMax(max);
        band->setColor(values.color);
        entities()->addEntity(band);
    }
    // Should this fail, the bands serve for the run and the next one tries again.
    std::ignore = sqlite::SQLiteManager::saveEntities(entities()->source());
}

} // namespace app

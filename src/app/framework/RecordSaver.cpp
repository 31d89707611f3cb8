#include "app/framework/RecordSaver.h"

#include "app/framework/Errors.h"
#include "platform/Device.h"
#include "slotswitcher/SlotSwitcher.h"
#include "sqlite/SQLiteManager.h"

using sqlite::SQLiteManager;

namespace app {

void RecordSaver::save(const sqlite::MobileEntityPtr& entity, QObject* context,
                       const std::function<void(bool)>& done)
{
    auto* switcher = new slotswitcher::SlotSwitcher(platform::Device::runScope());
    const auto giveSlotBack = [switcher = QPointer(switcher)] {
        if (!switcher)
            return;
        switcher->switchUserSlot();
        switcher->deleteLater();
    };

    switcher->switchDedicatedNetworkSlot(switcher, [=, context = QPointer(context)] {
        const bool hasChanged = entity->isAdded() || entity->isModified();
        const bool isStored = succeeded(SQLiteManager::saveEntity(
            entity, {.syncCloud = true, .syncCloudFinishedFunction = giveSlotBack}));
        if (!hasChanged || !isStored || !SQLiteManager::isUploading(*entity))
            giveSlotBack();
        if (context)
            done(isStored);
    });
}

} // namespace app

#include "app/framework/RecordSaver.h"

#include "app/framework/Errors.h"
#include "mobileframework/view/Message.h"
#include "platform/Device.h"
#include "slotswitcher/SlotSwitcher.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/upload/RemoteKeys.h"

using sqlite::SQLiteManager;

namespace app {
namespace {

/// A row can be deleted from a screen that covers its editor, and an update of no row reports no error.
/// After a restore during the slot switch, the row of that id may be another record's.
bool hasLostItsRow(const sqlite::MobileEntity& entity, int generation)
{
    bool isLost = false;
    sqlite::errorOf([&] {
        isLost = entity.isModified()
                 && (generation != SQLiteManager::generation()
                     || !sqlite::RemoteKeys::storedRow(entity.type(), entity.rowid()));
    });
    if (isLost)
        mobileframework::Message::showKey("recordsaver.recordgone");
    return isLost;
}

} // namespace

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

    const int generation = SQLiteManager::generation();
    switcher->switchDedicatedNetworkSlot(switcher, [=, context = QPointer(context)] {
        const bool hasChanged = entity->isAdded() || entity->isModified();
        const bool isStored = !hasLostItsRow(*entity, generation)
                              && succeeded(SQLiteManager::saveEntity(
                                  entity, {.syncCloud = true, .syncCloudFinishedFunction = giveSlotBack}));
        if (!hasChanged || !isStored || !SQLiteManager::isUploading(*entity))
            giveSlotBack();
        if (context)
            done(isStored);
    });
}

} // namespace app

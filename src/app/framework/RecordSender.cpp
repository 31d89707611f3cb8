/*
 * Sends one record or a list through a CloudManager made for that single call. Both send() methods
 * get it from createManager(), which wires its four outcomes to one closing step, then fill it and
 * start the save. Callers hold no handle to it.
 */
#include "app/framework/RecordSender.h"

#include "framework/datamanager/cloud/CloudManager.h"
#include "platform/Device.h"

using namespace framework;

namespace app {
namespace {

/// It deletes itself at the end of its one save.
CloudManager* createManager(const EntityType& type, const RecordSender::Done& done)
{
    // Owned by the run rather than by a screen, so closing a screen does not cut the sending
    // short.
    auto* manager = new CloudManager(platform::Device::runScope());
    manager->setEntityName(type.name());
    manager->setRecallAfterSave(false);
    const auto finish = [manager, done](bool isAccepted) {
        // Deleted later, not at once, because this runs inside one of the manager's own signals.
        manager->deleteLater();
        if (done)
            done(isAccepted);
    };
    // One record and a list are answered by different signals. An answer that arrives can still be
    // a refusal, which counts as not accepted.
    for (const auto answered : {&CloudManager::saveEntitySucessfull, &CloudManager::saveEntitiesSucessfull}) {
        QObject::connect(manager, answered, manager,
                         [manager, finish](const QVariant& answer) { finish(!manager->isRefusal(answer)); });
    }
    for (const auto failed : {&CloudManager::saveEntityFault, &CloudManager::saveEntitiesFault})
        QObject::connect(manager, failed, manager, [finish] { finish(false); });
    return manager;
}

} // namespace

void RecordSender::send(const EntityPtr& entity, const Done& done)
{
    CloudManager* manager = createManager(entity->type(), done);
    manager->setEntity(entity);
    manager->save();
}

void RecordSender::send(const EntityType& type, const EntityListPtr& entities, const Done& done)
{
    // The type is passed separately because an empty list has no record to take it from.
    CloudManager* manager = createManager(type, done);
    manager->setEntities(entities);
    manager->save();
}

} // namespace app

#include "framework/datamanager/cloud/RemoteTypes.h"

#include "amf/Value.h"
#include "platform/Device.h"

namespace framework {
namespace {

struct Registry : QObject {
    using QObject::QObject;

    QHash<QString, const EntityType*> types;
};

const QString STATE_MEMBER = Entity::ENTITY_STATE;

} // namespace

void RemoteTypes::registerType(const EntityType& type)
{
    platform::singleInstance<Registry>()->types.insert(type.name(), &type);
}

QVariant RemoteTypes::toWire(const Entity& entity)
{
    amf::Object object{entity.type().name(), {{STATE_MEMBER, entity.entityState()}}};
    for (const EntityField& field : entity.type().fields())
        object.members.insert(field.name(), field.value(entity));
    return QVariant::fromValue(object);
}

QVariant RemoteTypes::toWire(const EntityList& list)
{
    amf::ArrayCollection collection;
    collection.source.reserve(list.source().size());
    for (const EntityPtr& entity : list.source())
        collection.source.append(toWire(*entity));
    return QVariant::fromValue(collection);
}

EntityPtr RemoteTypes::toEntity(const QVariant& value)
{
    const auto object = value.value<amf::Object>();
    const EntityType* type = platform::singleInstance<Registry>()->types.value(object.className);
    if (!type)
        return {};
    EntityPtr entity = type->create(object.members);
    entity->setEntityState(object.members.value(STATE_MEMBER).toInt());
    return entity;
}

EntityListPtr RemoteTypes::toEntityList(const QVariant& value)
{
    const bool isArray = amf::holds<QVariantList>(value);
    if (!isArray && !amf::holds<amf::ArrayCollection>(value))
        return {};

    const QVariantList items = isArray ? value.toList() : value.value<amf::ArrayCollection>().source;
    Entities entities;
    entities.reserve(items.size());
    for (const QVariant& item : items) {
        if (!entities.emplaceBack(toEntity(item)))
            return {};
    }
    return std::make_shared<EntityList>(std::move(entities));
}

} // namespace framework

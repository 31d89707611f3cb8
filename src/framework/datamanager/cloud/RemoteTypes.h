#pragma once

#include "framework/datamanager/model/EntityList.h"

namespace framework {

/// How records and lists travel: a record under its class's name, with its fields and its state; a list as
/// the remoting collection, hidden records included.
class RemoteTypes {
public:
    /// Lets the back end's objects of that name be read as records, for the run.
    static void registerType(const EntityType& type);

    static QVariant toWire(const Entity& entity);
    static QVariant toWire(const EntityList& list);

    /// Null for anything but an object of a registered class. Members that are no field are ignored.
    static EntityPtr toEntity(const QVariant& value);
    /// Null for anything but an array or a collection that holds records only.
    static EntityListPtr toEntityList(const QVariant& value);
};

} // namespace framework

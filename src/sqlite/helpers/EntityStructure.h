#pragma once

#include "framework/datamanager/model/Entity.h"
#include "sqlite/helpers/SQLiteField.h"

namespace sqlite {

/// How a record class becomes a table. Any thread may ask.
class EntityStructure {
public:
    static constexpr char ROWID[] = "rowid";

    /// The table's name.
    static const QString& getEntityName(const framework::EntityType& type) { return type.name(); }
    static const QString& getEntityName(const framework::Entity& entity) { return entity.type().name(); }
    static const framework::EntityType& getClass(const framework::Entity& entity) { return entity.type(); }
    /// The columns: "mobileentitystate", then the stored fields in the order of their declaration.
    static const QList<SQLiteField>& getFields(const framework::EntityType& type);
};

} // namespace sqlite

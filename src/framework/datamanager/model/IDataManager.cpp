#include "framework/datamanager/model/IDataManager.h"

#include <stdexcept>

namespace framework {

const EntityType& IDataManager::entityType() const
{
    throw std::logic_error("missing implement entity type in this manager !");
}

// The setters swap, so that the former value lives until the screens have let go of it.

void IDataManager::setEntities(EntityListPtr entities)
{
    if (m_entities == entities)
        return;
    m_entities.swap(entities);
    emit entitiesChanged();
}

void IDataManager::setEntity(EntityPtr entity)
{
    if (m_entity == entity)
        return;
    m_entity.swap(entity);
    emit entityChanged();
}

void IDataManager::setDynamicEntities(std::optional<Rows> rows)
{
    m_dynamicEntities = std::move(rows);
    emit dynamicEntitiesChanged();
}

void IDataManager::setCountEntities(int count)
{
    if (std::exchange(m_countEntities, count) != count)
        emit countEntitiesChanged();
}

} // namespace framework

#include "framework/datamanager/model/Entity.h"

namespace framework {
namespace {

thread_local bool batchLoadingMode = false;

} // namespace

Entity::Entity()
    : m_watching(!batchLoadingMode)
{
}

void Entity::enableBatchLoadingMode()
{
    batchLoadingMode = true;
}

void Entity::disableBatchLoadingMode()
{
    batchLoadingMode = false;
}

void Entity::markAsModified(bool force)
{
    if (force || m_state == UNCHANGED)
        m_state = MODIFIED;
}

bool Entity::markAsDeleted()
{
    if (isAdded())
        return false;
    m_state = DELETED;
    return true;
}

void Entity::noteChange()
{
    if (m_watching)
        markAsModified();
    if (m_isAnnouncing)
        emit changed();
}

} // namespace framework

/*
 * Takes the user's id from the session once, when a record is constructed.
 */
#include "app/model/OwnedEntity.h"

#include "framework/security/SessionManager.h"

namespace app {

OwnedEntity::OwnedEntity()
    : m_userid(framework::SessionManager::userId())
{
}

} // namespace app

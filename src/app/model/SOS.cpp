/*
 * Takes the user's id from the session when the call is constructed, and marks it at once.
 */
#include "app/model/SOS.h"

#include "framework/security/SessionManager.h"

namespace app {

SOS::SOS()
    : m_userid(framework::SessionManager::userId())
{
    markAsAdded();
}

} // namespace app

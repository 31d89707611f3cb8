#include "framework/security/SessionManager.h"

#include "framework/security/XOR.h"
#include "platform/Device.h"

namespace framework {

SessionManager* SessionManager::instance()
{
    return platform::singleInstance<SessionManager>();
}

QString SessionManager::xorKey()
{
    return instance()->m_xorKey;
}

void SessionManager::setXorKey(const QString& key)
{
    instance()->m_xorKey = key;
}

std::shared_ptr<IUser> SessionManager::user()
{
    return instance()->m_user;
}

void SessionManager::setUser(std::shared_ptr<IUser> user)
{
    SessionManager* session = instance();
    if (session->m_user == user)
        return;
    session->m_user.swap(user);
    emit session->userChanged();
}

qint64 SessionManager::userId()
{
    const auto current = user();
    return current ? current->getID() : 0;
}

QString SessionManager::getSessionKey()
{
    const auto current = user();
    return current ? XOR::encode(current->getUserName() + '|' + current->getPassword(), xorKey()) : QString();
}

} // namespace framework

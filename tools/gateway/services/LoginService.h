#pragma once

#include <QVariant>

namespace gateway {

class Accounts;
class Database;

class LoginService {
public:
    LoginService(Database& database, const Accounts& accounts);

    /// The patient's record, under the member `b`. Throws ServiceError for wrong credentials.
    QVariant validateLogin(const QString& scrambledUserName, const QString& scrambledPassword);

private:
    Database& m_database;
    const Accounts& m_accounts;
};

} // namespace gateway

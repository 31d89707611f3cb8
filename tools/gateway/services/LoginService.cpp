/*
 * Checks a login and answers with the patient's user row as a record. Both credentials arrive
 * scrambled and are unscrambled before the lookup, whose patient number then selects the row.
 */
#include "gateway/services/LoginService.h"

#include "gateway/Accounts.h"
#include "gateway/Database.h"
#include "gateway/services/WireForm.h"

namespace gateway {

LoginService::LoginService(Database& database, const Accounts& accounts)
    : m_database(database)
    , m_accounts(accounts)
{
}

QVariant LoginService::validateLogin(const QString& scrambledUserName, const QString& scrambledPassword)
{
    const int patient = m_accounts.patientOf(unscramble(scrambledUserName), unscramble(scrambledPassword));
    QVariantMap user =
        m_database.rows("select *, null as username, null as password from user where id = ?", {patient})
            .value(0);
    // These two leave in scrambled form as well; an invalid value stays as it is instead of
    // becoming a scrambled empty text.
    for (const char* name : {"name", "email"}) {
        if (user[name].isValid())
            user[name] = scramble(user[name].toString());
    }
    return QVariantMap{{"a", true}, {"b", asRecord("User", user)}};
}

} // namespace gateway

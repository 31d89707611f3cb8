/*
 * Keeps login credentials as salted hashes in the database and resolves them to a patient id. A
 * session key is unscrambled into name and password and then takes the same path as a direct
 * login.
 */
#include "gateway/Accounts.h"

#include "gateway/Database.h"
#include "gateway/ServiceError.h"
#include "gateway/services/WireForm.h"

#include <QMessageAuthenticationCode>
#include <QUuid>

namespace gateway {
namespace {

// A quick hash, since every call brings the password and the accounts here guard made-up data.
QString hashOf(const QString& password, const QString& salt)
{
    return QMessageAuthenticationCode::hash(password.toUtf8(), salt.toUtf8(), QCryptographicHash::Sha256)
        .toHex();
}

} // namespace

Accounts::Accounts(Database& database)
    : m_database(database)
{
}

void Accounts::set(int patientId, const QString& userName, const QString& password)
{
    const QString salt = QUuid::createUuid().toString(QUuid::Id128);
    // Leaves an existing patient's row untouched, whereas the account below is replaced with a new
    // salt and hash.
    m_database.execute("insert or ignore into user (id, name, email) values (?, ?, ?)",
                       {patientId, userName, userName + "@example.org"});
    m_database.execute("insert or replace into account (id, username, salt, hash) values (?, ?, ?, ?)",
                       {patientId, userName, salt, hashOf(password, salt)});
}

int Accounts::patientOf(const QString& userName, const QString& password) const
{
    const QVariantMap account =
        m_database.rows("select * from account where username = ?", {userName}).value(0);
    // An unknown name gives an empty map, whose empty hash never equals the 64 hex digits computed
    // here, so it fails with the same error as a wrong password.
    if (account["hash"].toString() != hashOf(password, account["salt"].toString()))
        throw ServiceError(ServiceError::Unauthorized, "Invalid login");
    return account["id"].toInt();
}

int Accounts::patientOfSession(const QString& sessionKey) const
{
    const QString credentials = unscramble(sessionKey);
    // Splits at the first bar only, so a password may contain bars: "anna|a|b" gives "anna" and
    // "a|b".
    return patientOf(credentials.section('|', 0, 0), credentials.section('|', 1));
}

} // namespace gateway

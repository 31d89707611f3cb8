#pragma once

#include <QString>

namespace gateway {

class Database;

/// Who may log in. No password is kept in clear.
class Accounts {
public:
    explicit Accounts(Database& database);

    /// Gives a patient these credentials; an unknown patient is created with no data.
    void set(int patientId, const QString& userName, const QString& password);

    /// The patient with these credentials. Throws ServiceError when there is none.
    int patientOf(const QString& userName, const QString& password) const;
    /// The same for the credentials within a session key.
    int patientOfSession(const QString& sessionKey) const;

private:
    Database& m_database;
};

} // namespace gateway

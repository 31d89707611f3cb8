#pragma once

#include <QVariant>

namespace gateway {

class Database;

/// Reads and saves the records of the patient whose session key came with the call.
class EntityService {
public:
    explicit EntityService(Database& database);

    /// The first record that passes the filters, or null.
    QVariant getEntity(int patient, const QString& className, const QVariantList& filters);
    QVariantList getEntities(int patient, const QString& className, const QVariantList& filters,
                             const QVariantList& sorters);
    QString getCount(int patient, const QString& className, const QVariantList& filters);
    /// The rows of a select statement without its first word.
    QVariantList getDynamicEntities(int patient, const QString& query);

    /// The id of a new record, 1 for any other success, false for a refusal.
    QVariant saveEntity(int patient, const QVariant& record);
    /// Saves all the records and answers 1, or saves none and answers false.
    QVariant saveEntities(int patient, const QVariant& records);

private:
    Database& m_database;
};

} // namespace gateway

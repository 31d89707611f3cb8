#pragma once

#include <QVariant>

#include <optional>

namespace gateway {

class Database;

/// One patient's rows of one record class. Filters and sorters are in their wire form.
/// A class, field or operator that is not known throws ServiceError.
class RecordTable {
public:
    RecordTable(Database& database, const QString& className, int patient);

    QList<QVariantMap> select(const QVariantList& filters, const QVariantList& sorters = {}) const;

    /// Does what the record's state asks. Gives the id of a new row, 1 for any other success, and nothing
    /// for a refusal: a record of another patient, of no row, or in no state.
    std::optional<qint64> save(const QVariantMap& record);

private:
    QString column(const QVariant& field) const;
    QString condition(const QVariantMap& filter, QVariantList& values) const;
    QVariantMap dataOf(const QVariantMap& record) const;
    qint64 insert(const QVariantMap& record);
    bool update(const QVariantMap& record);
    bool remove(const QVariant& id);
    QVariant ownerOf(const QVariant& id) const;

    Database& m_database;
    QString m_table;
    int m_patient;
    QStringList m_columns;
};

} // namespace gateway

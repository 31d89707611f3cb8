/*
 * Answers the record calls by turning wire values into table work and rows back into wire values.
 * Reads and saves go through a RecordTable made for one class name and one patient, while the free
 * query takes its own path and passes its rows through asTexts instead of asRecord. Nothing is
 * kept between calls but the database reference.
 */
#include "gateway/services/EntityService.h"

#include "amf/Value.h"
#include "gateway/Database.h"
#include "gateway/ServiceError.h"
#include "gateway/services/FreeQuery.h"
#include "gateway/services/RecordTable.h"
#include "gateway/services/WireForm.h"

#include <map>

namespace gateway {

EntityService::EntityService(Database& database)
    : m_database(database)
{
}

QVariant EntityService::getEntity(int patient, const QString& className, const QVariantList& filters)
{
    // Builds all the matching records and takes the first; with none, value gives an invalid
    // QVariant.
    return getEntities(patient, className, filters, {}).value(0);
}

QVariantList EntityService::getEntities(int patient, const QString& className, const QVariantList& filters,
                                        const QVariantList& sorters)
{
    QVariantList records;
    for (const QVariantMap& row : RecordTable(m_database, className, patient).select(filters, sorters))
        records.append(asRecord(className, row));
    return records;
}

QString EntityService::getCount(int patient, const QString& className, const QVariantList& filters)
{
    return QString::number(RecordTable(m_database, className, patient).select(filters).size());
}

QVariantList EntityService::getDynamicEntities(int patient, const QString& query)
{
    QVariantList rows;
    for (const QVariantMap& row : runFreeQuery(m_database, patient, query))
        rows.append(asTexts(row));
    return rows;
}

QVariant EntityService::saveEntity(int patient, const QVariant& record)
{
    const auto answer =
        RecordTable(m_database, amf::classNameOf(record), patient).save(amf::membersOf(record));
    return answer ? QVariant(*answer) : QVariant(false);
}

QVariant EntityService::saveEntities(int patient, const QVariant& records)
{
    if (!amf::holds<amf::ArrayCollection>(records) && !amf::holds<QVariantList>(records))
        throw ServiceError(ServiceError::BadRequest, "A list of records is missing");

    std::map<QString, RecordTable> tables;
    const auto save = [&](const QVariant& record) {
        const QString className = amf::classNameOf(record);
        // try_emplace makes a table only at the first record of a class, so ten records of one
        // class share one. Map nodes do not move, so the reference holds while others are added.
        RecordTable& table = tables.try_emplace(className, m_database, className, patient).first->second;
        return table.save(amf::membersOf(record)).has_value();
    };
    // all_of stops at the first refused record, and its false undoes those saved before it. An
    // empty list counts as success and answers 1.
    const bool isSaved =
        m_database.transaction([&] { return std::ranges::all_of(amf::itemsOf(records), save); });
    return isSaved ? QVariant(1) : QVariant(false);
}

} // namespace gateway

#pragma once

#include "framework/datamanager/cloud/SorterCollection.h"
#include "sqlite/events/EntitiesEvent.h"
#include "sqlite/events/StatementEvent.h"

#include <functional>

namespace sqlite {

/// A reader on the second connection to the local database, which works on a thread of its own.
///
/// Every statement is answered once, on the main thread and in the order of asking, unless its reader has
/// gone. Parameters are bound to the question marks of a statement.
class AsyncSQLiteManager : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Opens name.db for all readers, in the storage folder unless another is given. Throws SQLError.
    static void open(const QString& name, const std::function<void()>& opened = {},
                     const QString& folder = {});
    /// Waits for the statements under way, so that the file is free afterwards.
    static void close();

    void executeSQLStatement(const QString& sql, const QVariantList& parameters = {});

    void getAllEntities(const framework::EntityType& type, const framework::SorterCollection& sorters = {});
    /// A count of 0 is no limit.
    void getTopEntities(const framework::EntityType& type, int count,
                        const framework::SorterCollection& sorters = {});
    void getEntitiesFromSQL(const framework::EntityType& type, const QString& sql,
                            const QVariantList& parameters = {});
    /// Reads the records of the last query again, if there was one.
    void recall();

signals:
    void entitiesCompleted(const sqlite::EntitiesEvent& event);
    void entitiesError(const sqlite::EntitiesEvent& event);
    void statementCompleted(const sqlite::StatementEvent& event);
    void statementError(const sqlite::StatementEvent& event);

private:
    const framework::EntityType* m_type = nullptr;
    QString m_sql;
    QVariantList m_parameters;
    int m_unansweredQueries = 0;
    int m_unansweredStatements = 0;
};

} // namespace sqlite

/*
 * Sends the statements of all readers through one shared worker, whose single thread uses the
 * connection, and brings each answer back through the event loop as a signal of the reader that
 * asked. Entity queries all pass through recall, which runs the query stored last. Each reader
 * counts its unanswered requests, so that an event can tell whether more are to come.
 */
#include "sqlite/AsyncSQLiteManager.h"

#include "platform/Device.h"
#include "sqlite/Connection.h"
#include "sqlite/helpers/SQLiteQueryHelper.h"

#include <QPointer>
#include <QThreadPool>

using namespace framework;

namespace sqlite {
namespace {

/// The connection and the one thread that uses it.
class Worker : public QObject {
public:
    explicit Worker(QObject* parent)
        : QObject(parent)
    {
        // One thread makes the statements run in the order of asking and keeps the connection from
        // concurrent use.
        m_thread.setMaxThreadCount(1);
    }

    void setConnection(std::unique_ptr<Connection> connection)
    {
        // Work already queued still uses the old connection, so the caller is blocked until it is
        // done.
        m_thread.waitForDone();
        m_connection = std::move(connection);
    }

    /// Runs the query on the thread, then hands its result and error text to the main thread.
    template <typename Query, typename Answer>
    void run(QObject* reader, Query query, Answer answer)
    {
        m_thread.start([this, reader = QPointer(reader), query, answer] {
            std::invoke_result_t<Query, Connection&> result;
            const QString error =
                m_connection ? errorOf([&] { result = query(*m_connection); }) : "the database is not open";
            // The reader is tested at delivery, not on the worker thread. The answers capture a
            // bare pointer to it, so they must not run after it has gone.
            auto deliver = [reader, answer, result = std::move(result), error] {
                if (reader)
                    answer(result, error);
            };
            QMetaObject::invokeMethod(this, std::move(deliver), Qt::QueuedConnection);
        });
    }

private:
    std::unique_ptr<Connection> m_connection;
    // Last, so that it is the first to go, and waits for its work.
    QThreadPool m_thread;
};

Worker& worker()
{
    return *platform::singleInstance<Worker>();
}

} // namespace

void AsyncSQLiteManager::open(const QString& name, const std::function<void()>& opened, const QString& folder)
{
    // The new connection is made before the old one is given up, so an exception leaves the old
    // one in use.
    worker().setConnection(std::make_unique<Connection>(Connection::fileOf(name, folder)));
    if (opened)
        QMetaObject::invokeMethod(&worker(), opened, Qt::QueuedConnection);
}

void AsyncSQLiteManager::close()
{
    // Statements asked for from here on are answered with an error until the next open.
    worker().setConnection(nullptr);
}

void AsyncSQLiteManager::executeSQLStatement(const QString& sql, const QVariantList& parameters)
{
    ++m_unansweredStatements;
    const auto query = [sql, parameters](Connection& connection) {
        return connection.execute(sql, parameters);
    };
    worker().run(this, query, [this](const Rows& rows, const QString& error) {
        // With two statements asked for, the first answer carries true and the second false.
        const StatementEvent event{rows, error, --m_unansweredStatements > 0};
        emit error.isNull() ? statementCompleted(event) : statementError(event);
    });
}

void AsyncSQLiteManager::getAllEntities(const EntityType& type, const SorterCollection& sorters)
{
    getTopEntities(type, 0, sorters);
}

void AsyncSQLiteManager::getTopEntities(const EntityType& type, int count, const SorterCollection& sorters)
{
    QStringList orders;
    for (const Sorter& sorter : sorters.sorters())
        orders.append(sorter.field + ' ' + sorter.order);

    QString sql = SQLiteQueryHelper::getSelectSQL(type);
    if (!orders.isEmpty())
        sql += " order by " + orders.join(", ");
    if (count > 0)
        sql += " limit " + QString::number(count);
    getEntitiesFromSQL(type, sql);
}

void AsyncSQLiteManager::getEntitiesFromSQL(const EntityType& type, const QString& sql,
                                            const QVariantList& parameters)
{
    // The address is kept, not a copy, so the type must outlive this reader's queries and recalls.
    m_type = &type;
    m_sql = sql;
    m_parameters = parameters;
    recall();
}

void AsyncSQLiteManager::recall()
{
    if (!m_type)
        return;
    ++m_unansweredQueries;
    // The query takes copies, so a later one may replace the members while this one waits.
    const auto query = [type = m_type, sql = m_sql, parameters = m_parameters,
                        home = thread()](Connection& connection) {
        Entities records = connection.entities(*type, sql, parameters);
        // An object can be moved to another thread only from the one it lives in, so this happens
        // here and not in the answer.
        for (const EntityPtr& record : std::as_const(records))
            record->moveToThread(home);
        return records;
    };
    worker().run(this, query, [this](const Entities& records, const QString& error) {
        const EntitiesEvent event{std::make_shared<EntityList>(records), error, --m_unansweredQueries > 0};
        emit error.isNull() ? entitiesCompleted(event) : entitiesError(event);
    });
}

} // namespace sqlite

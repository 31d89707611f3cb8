/*
 * Runs list and free queries through AsyncSQLiteManager, and single records, counts and saves
 * directly through SQLiteManager. A background query sets its wait flags and starts the read;
 * route() passes the answer to its handler only while the flag stands and no later read has
 * superseded it. The handler clears the flags, and after a success stores the result and emits the
 * signal.
 */
#include "sqlite/managers/MobileManager.h"

#include "sqlite/SQLiteManager.h"
#include "sqlite/helpers/SQLiteQueryHelper.h"

using namespace framework;

namespace sqlite {

template <typename Event>
void MobileManager::route(void (AsyncSQLiteManager::*answer)(const Event&), const bool& isAwaited,
                          void (MobileManager::*handler)(const Event&))
{
    // The flag is captured by reference, so it is read when the answer arrives and not when the
    // connection is made. It must therefore be a member of this manager, whose end also ends the
    // connection.
    connect(&m_asyncSQLiteManager, answer, this, [this, &isAwaited, handler](const Event& event) {
        if (isAwaited && !event.isSuperseded)
            (this->*handler)(event);
    });
}

MobileManager::MobileManager(QObject* parent)
    : IDataManager(parent)
{
    using Reader = AsyncSQLiteManager;
    route(&Reader::entitiesCompleted, m_list.completion, &MobileManager::onGetEntitiesCompleted);
    route(&Reader::entitiesError, m_list.error, &MobileManager::onGetEntitiesError);
    route(&Reader::statementCompleted, m_freeQuery.completion, &MobileManager::onGetDynamicEntitiesCompleted);
    route(&Reader::statementError, m_freeQuery.error, &MobileManager::onGetDynamicEntitiesError);
}

MobileEntityPtr MobileManager::getEntity(const EntityType& type, const QString& sql)
{
    // If the read throws, the current record stays and no signal is sent.
    MobileEntityPtr record = SQLiteManager::getSingleEntity(type, sql);
    setEntity(record);
    emit loadEntitySucessfull();
    return record;
}

void MobileManager::getAllEntities(const EntityType& type, const QString& order)
{
    QString sql = SQLiteQueryHelper::getSelectSQL(type);
    if (!order.isEmpty()) {
        sql += " order by " + order;
        const QString lower = order.toLower();
        // "name" becomes "name collate nocase". An order with a direction or several columns stays
        // as given: the collation would have to stand before the direction, and at the end it
        // would affect only the last column.
        if (!lower.contains(',') && !lower.contains(" asc") && !lower.contains(" desc"))
            sql += QString(' ') + SQLiteQueryHelper::NOCASE_SORTER;
    }
    getEntities(type, sql);
}

void MobileManager::getEntities(const EntityType& type, const QString& sql, const QVariantList& parameters)
{
    // The flags are set before the read starts, so that its answer cannot find them cleared.
    m_list = {true, true};
    m_asyncSQLiteManager.getEntitiesFromSQL(type, sql, parameters);
}

void MobileManager::onGetEntitiesCompleted(const EntitiesEvent& event)
{
    // The wait ends before the list is set and announced. A slot that starts the next query from
    // the signal would otherwise have its new flags wiped.
    m_list = {};
    setEntities(event.entities);
    emit loadEntitiesSucessfull();
}

void MobileManager::onGetEntitiesError(const EntitiesEvent&)
{
    // The list shown before stays, and no signal tells of the failure.
    m_list = {};
}

void MobileManager::getDynamicEntities(const QString& sql, const QVariantList& parameters)
{
    m_freeQuery = {true, true};
    m_asyncSQLiteManager.executeSQLStatement(sql, parameters);
}

void MobileManager::onGetDynamicEntitiesCompleted(const StatementEvent& event)
{
    // Cleared first for the same reason as in onGetEntitiesCompleted().
    m_freeQuery = {};
    setDynamicEntities(event.data);
    emit loadDynamicEntitiesSucessfull();
}

void MobileManager::onGetDynamicEntitiesError(const StatementEvent&)
{
    m_freeQuery = {};
}

void MobileManager::getCount(const EntityType& type, const QString& condition)
{
    const QString where = condition.isEmpty() ? QString() : " where " + condition;
    const auto row = SQLiteManager::getSingleData("select count(*) as cont from main." + type.name() + where);
    setCountEntities(row ? row->value("cont").toInt() : 0);
    emit countEntitiesSucessfull();
}

amf::Token MobileManager::save(bool)
{
    // A current record takes precedence over the list, which is saved only when there is no such
    // record.
    if (entity()) {
        m_saveResult = SQLiteManager::saveEntity(std::static_pointer_cast<MobileEntity>(entity()));
        emit saveEntitySucessfull();
    } else {
        m_saveResult = SQLiteManager::saveEntities(entities() ? entities()->source() : Entities());
        emit saveEntitiesSucessfull();
    }
    // The save has ended and its signal has been sent by now, so a listener must be connected
    // before the call.
    return {};
}

void MobileManager::cancel()
{
    // A list is read again in the background and replaced when the answer comes; a single record
    // is replaced at once.
    if (entities()) {
        m_list.completion = true;
        m_asyncSQLiteManager.recall();
    } else {
        setEntity(SQLiteManager::recallSingleEntity());
    }
}

void MobileManager::refresh()
{
    m_asyncSQLiteManager.recall();
}

} // namespace sqlite

#pragma once

#include "framework/datamanager/model/IDataManager.h"
#include "sqlite/AsyncSQLiteManager.h"
#include "sqlite/MobileEntity.h"

namespace sqlite {

/// The base of the list managers: the records of one query of the local database, and the way to save them.
///
/// Lists and free queries are read in the background; of two under way, the later one counts. A failed one
/// changes nothing. Single records and counts are read at once, and throw SQLError.
class MobileManager : public framework::IDataManager {
    Q_OBJECT
public:
    explicit MobileManager(QObject* parent = nullptr);

    /// Makes the first record of the select, or a new one marked added, the current record.
    virtual MobileEntityPtr getEntity(const framework::EntityType& type, const QString& sql = {});
    /// An order of a single column ignores case.
    virtual void getAllEntities(const framework::EntityType& type, const QString& order = {});
    virtual void getEntities(const framework::EntityType& type, const QString& sql,
                             const QVariantList& parameters = {});
    virtual void getDynamicEntities(const QString& sql, const QVariantList& parameters = {});
    virtual void getCount(const framework::EntityType& type, const QString& condition = {});

    /// Saves the current record, or else the whole list. Its event comes also after a failure.
    amf::Token save(bool option = false) override;
    /// The error text of the last save, or null.
    const QString& saveResult() const { return m_saveResult; }
    void cancel() override;
    /// Repeats the last list query. Its answer is taken only while the manager still waits for a list.
    virtual void refresh();

signals:
    void loadEntitySucessfull();
    void loadEntitiesSucessfull();
    void loadDynamicEntitiesSucessfull();
    void countEntitiesSucessfull();
    void saveEntitySucessfull();
    void saveEntitiesSucessfull();

protected:
    /// Each of the four ends the wait. An override of a completion calls this one first.
    virtual void onGetEntitiesCompleted(const EntitiesEvent& event);
    virtual void onGetEntitiesError(const EntitiesEvent& event);
    virtual void onGetDynamicEntitiesCompleted(const StatementEvent& event);
    virtual void onGetDynamicEntitiesError(const StatementEvent& event);

private:
    /// Which answers the manager waits for.
    struct Subscription {
        bool completion = false;
        bool error = false;
    };

    template <typename Event>
    void route(void (AsyncSQLiteManager::*answer)(const Event&), const bool& isAwaited,
               void (MobileManager::*handler)(const Event&));

    AsyncSQLiteManager m_asyncSQLiteManager;
    Subscription m_list;
    Subscription m_freeQuery;
    QString m_saveResult;
};

} // namespace sqlite

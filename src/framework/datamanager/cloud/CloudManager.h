#pragma once

#include "framework/datamanager/cloud/FilterCollection.h"
#include "framework/datamanager/cloud/RemoteService.h"
#include "framework/datamanager/cloud/SorterCollection.h"
#include "framework/datamanager/model/IDataManager.h"

namespace framework {

class QueryHelper;

/// Reads and saves the records of one remote type through the back end's "EntityService".
///
/// A read announces only an answer of the expected form. A save announces any answer, a refusal too: ask
/// isRefusal() before taking it for an acceptance.
class CloudManager : public IDataManager {
    Q_OBJECT
public:
    enum SaveAnswer {
        SAVE_SUCESS = 1,
        SAVE_FAILED_CANNOT_BE_NULL = 2,
        SAVE_FAILED_DUPLICATE_ENTRY = 3,
        SAVE_FAILED_FOREIGN_KEY_VIOLATION = 4,
    };
    using Filters = std::optional<FilterCollection>;
    using Sorters = std::optional<SorterCollection>;

    explicit CloudManager(QObject* parent = nullptr);

    /// The one term that picks the current user's records.
    static FilterCollection userFilter();

    /// The remote record type that reads ask for.
    const QString& entityName() const { return m_entityName; }
    void setEntityName(const QString& name) { m_entityName = name; }
    /// Whether the last read is sent again after a save that went well, as it is at first.
    bool recallAfterSave() const { return m_recallAfterSave; }
    void setRecallAfterSave(bool recall) { m_recallAfterSave = recall; }

    virtual amf::Token getEntity(const Filters& filters = {});
    /// Without a type name it asks for entityName().
    virtual amf::Token getEntities(const Filters& filters = {}, const Sorters& sorters = {},
                                   const QString& typeName = {});
    /// The text is a select without its leading word.
    virtual amf::Token getDynamicSQL(const QString& query);
    virtual amf::Token getDynamicEntities(const QueryHelper& query);
    virtual void getCount(const Filters& filters = {});

    /// Sends entities() when it is set, hidden records included, and else entity().
    amf::Token save(bool option = false) override;
    /// Whether an answer to save() says that the back end has stored nothing: false or 0 for one record,
    /// whose other integers are ids; false, 0 or a failure code for a list that is not empty.
    bool isRefusal(const QVariant& answer) const;
    /// Sends again the last read of the kind that filled the manager.
    void cancel() override;

signals:
    void loadEntitySucessfull(const QVariant& result);
    void loadEntitiesSucessfull(const QVariant& result);
    void loadDynamicEntitiesSucessfull(const QVariant& result);
    void countEntitiesSucessfull(const QVariant& result);
    void saveEntitySucessfull(const QVariant& result);
    void saveEntityFault();
    void saveEntitiesSucessfull(const QVariant& result);
    void saveEntitiesFault();
    void cancelSave();

protected:
    /// The rows of an answer to a free query.
    static Rows rowsOf(const QVariant& answer);

    virtual void onGetEntityResult(const ResultEvent& event);
    virtual void onGetEntitiesResult(const ResultEvent& event);
    virtual void onGetDynamicEntitiesResult(const ResultEvent& event);
    virtual void onGetCountResult(const ResultEvent& event);
    /// A read of records or rows has ended in a fault, or in an answer of another form. Nothing is
    /// announced for that, so a manager that waits for its read overrides this.
    virtual void onReadFailed(const FaultEvent& event);
    virtual void onSaveEntityResult(const ResultEvent& event);
    virtual void onSaveEntityFault(const FaultEvent& event);
    virtual void onSaveEntitiesResult(const ResultEvent& event);
    virtual void onSaveEntitiesFault(const FaultEvent& event);

private:
    using ResultHandler = void (CloudManager::*)(const ResultEvent&);
    using FaultHandler = void (CloudManager::*)(const FaultEvent&);

    RemoteService* createService(const QString& method, ResultHandler onResult, FaultHandler onFault);
    void announceSave(void (CloudManager::*signal)(const QVariant&), const QVariant& answer,
                      RemoteService* read);

    QString m_entityName;
    bool m_recallAfterSave = true;
    RemoteService* m_getEntity;
    RemoteService* m_getEntities;
    RemoteService* m_getDynamicEntities;
    RemoteService* m_getCount;
    RemoteService* m_saveEntity;
    RemoteService* m_saveEntities;
};

} // namespace framework

/*
 * Loads and saves records through the remote EntityService. Each kind of request has its own
 * service object, bound to a result and a fault handler of this class. A read's handler checks the
 * form of the answer, stores it in the manager and only then emits the signal, so listeners find
 * the new data in place. Saves send the list if there is one, otherwise the single record, and may
 * be followed by a repeat of the matching read.
 */
#include "framework/datamanager/cloud/CloudManager.h"

#include "amf/Value.h"
#include "framework/datamanager/cloud/QueryHelper.h"
#include "framework/datamanager/cloud/RemoteServiceFactory.h"
#include "framework/datamanager/cloud/RemoteTypes.h"
#include "framework/security/SessionManager.h"

#include <QPointer>

namespace framework {
namespace {

QVariant filterArray(const CloudManager::Filters& filters)
{
    // Null keeps the argument's place when there are no filters.
    return filters ? QVariant(filters->getFilterArray()) : QVariant();
}

/// The number that an answer stands for: false is 0, and a number may come as a text.
std::optional<double> numberOf(const QVariant& answer)
{
    bool isNumber = false;
    const double number = answer.toDouble(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

bool countsAsTrue(const QVariant& answer)
{
    // Any text but the empty one counts, even "0", which numberOf() would read as 0.
    if (amf::holds<QString>(answer))
        return !answer.toString().isEmpty();
    // An answer that is no number compares unequal to 0, so a list or an object counts as true,
    // while null, 0 and false do not.
    return !answer.isNull() && numberOf(answer) != 0;
}

// Dresses an answer of the wrong form as a fault with the same token, so that it takes the path of
// a failed read.
FaultEvent unexpected(const ResultEvent& event)
{
    return {{"Client.UnexpectedAnswer", "The answer is not of the expected form", {}}, event.token};
}

} // namespace

CloudManager::CloudManager(QObject* parent)
    : IDataManager(parent)
    , m_getEntity(createService("GetEntity", &CloudManager::onGetEntityResult, &CloudManager::onReadFailed))
    , m_getEntities(
          createService("GetEntities", &CloudManager::onGetEntitiesResult, &CloudManager::onReadFailed))
    , m_getDynamicEntities(createService("GetDynamicEntities", &CloudManager::onGetDynamicEntitiesResult,
                                         &CloudManager::onReadFailed))
    , m_getCount(createService("GetCount", &CloudManager::onGetCountResult, &CloudManager::onReadFailed))
    , m_saveEntity(
          createService("SaveEntity", &CloudManager::onSaveEntityResult, &CloudManager::onSaveEntityFault))
    , m_saveEntities(createService("SaveEntities", &CloudManager::onSaveEntitiesResult,
                                   &CloudManager::onSaveEntitiesFault))
{
}

RemoteService* CloudManager::createService(const QString& method, ResultHandler onResult,
                                           FaultHandler onFault)
{
    // The handlers are bound to this manager, so the service can call them with the event alone.
    return RemoteServiceFactory::createInstance(
        this, "EntityService", method, std::bind_front(onResult, this), std::bind_front(onFault, this));
}

FilterCollection CloudManager::userFilter()
{
    return FilterCollection(Filter("userid", Condition::EQUAL, SessionManager::userId()));
}

amf::Token CloudManager::getEntity(const Filters& filters)
{
    return m_getEntity->call({SessionManager::getSessionKey(), m_entityName, filterArray(filters)});
}

amf::Token CloudManager::getEntities(const Filters& filters, const Sorters& sorters, const QString& typeName)
{
    // Only a null type name falls back to the manager's own; an empty one that is not null is sent
    // as it is.
    QVariantList values{SessionManager::getSessionKey(), typeName.isNull() ? m_entityName : typeName};
    // The arguments go by position: sorters without filters need a null before them, or they would
    // be taken for the filters. With neither, just the key and the type are sent.
    if (filters || sorters)
        values.append(filterArray(filters));
    if (sorters)
        values.append(QVariant(sorters->getSorterArray()));
    return m_getEntities->call(values);
}

amf::Token CloudManager::getDynamicSQL(const QString& query)
{
    return m_getDynamicEntities->call({SessionManager::getSessionKey(), query});
}

amf::Token CloudManager::getDynamicEntities(const QueryHelper& query)
{
    return getDynamicSQL(query.getSQL());
}

void CloudManager::getCount(const Filters& filters)
{
    QVariantList values{SessionManager::getSessionKey(), m_entityName};
    if (filters)
        values.append(filterArray(filters));
    m_getCount->call(values);
}

amf::Token CloudManager::save(bool option)
{
    const QString key = SessionManager::getSessionKey();
    // The list wins over a single record. isRefusal() makes the same choice, so the two must stay
    // in step.
    if (entities())
        return m_saveEntities->call({key, RemoteTypes::toWire(*entities()), option});
    return m_saveEntity->call({key, entity() ? RemoteTypes::toWire(*entity()) : QVariant(), option});
}

// Tells whether the answer to a save means that nothing was accepted. For a single record only 0
// does, which false and the text "0" also stand for; for a list, three failure codes do as well.
// With an empty list no answer is a refusal. An answer that is no number matches no code, since an
// empty optional equals none. It judges by the list held now, so ask before that is replaced.
bool CloudManager::isRefusal(const QVariant& answer) const
{
    const auto is = [number = numberOf(answer)](int code) { return number == code; };
    if (!entities())
        return is(0);
    return !entities()->source().isEmpty()
           && (is(0) || is(SAVE_FAILED_CANNOT_BE_NULL) || is(SAVE_FAILED_DUPLICATE_ENTRY)
               || is(SAVE_FAILED_FOREIGN_KEY_VIOLATION));
}

// Recalls the read that fits what is held: the list first, then the dynamic rows, otherwise the
// single record. Dynamic rows count as held even when there are none in them.
void CloudManager::cancel()
{
    (entities() ? m_getEntities : dynamicEntities() ? m_getDynamicEntities : m_getEntity)->recall();
    emit cancelSave();
}

Rows CloudManager::rowsOf(const QVariant& answer)
{
    Rows rows;
    for (const QVariant& row : answer.toList())
        rows.append(amf::membersOf(row));
    return rows;
}

void CloudManager::onGetEntityResult(const ResultEvent& event)
{
    const EntityPtr record = RemoteTypes::toEntity(event.result);
    // Done before setEntity(), so that nobody sees a freshly loaded record as edited.
    if (record)
        record->markAsUnchanged();
    // Also set when the answer is no record, which clears the one held before.
    setEntity(record);
    if (record)
        emit loadEntitySucessfull(event.result);
    else
        onReadFailed(unexpected(event));
}

void CloudManager::onGetEntitiesResult(const ResultEvent& event)
{
    const auto list =
        amf::holds<QVariantList>(event.result) ? RemoteTypes::toEntityList(event.result) : nullptr;
    // An empty list is a valid answer and passes; only one of another form ends here, and it drops
    // the old records.
    if (!list) {
        setEntities(nullptr);
        onReadFailed(unexpected(event));
        return;
    }
    for (const EntityPtr& record : list->visible())
        record->markAsUnchanged();
    setEntities(list);
    emit loadEntitiesSucessfull(event.result);
}

void CloudManager::onGetDynamicEntitiesResult(const ResultEvent& event)
{
    if (!amf::holds<QVariantList>(event.result)) {
        // No value, as opposed to the empty rows that an empty answer gives.
        setDynamicEntities(std::nullopt);
        onReadFailed(unexpected(event));
        return;
    }
    setDynamicEntities(rowsOf(event.result));
    emit loadDynamicEntitiesSucessfull(event.result);
}

void CloudManager::onGetCountResult(const ResultEvent& event)
{
    // The count is expected as a text: "12" sets 12 and is announced. Any other type sets 0 and
    // raises no signal.
    const QString text = amf::holds<QString>(event.result) ? event.result.toString() : QString();
    setCountEntities(text.toInt());
    if (!text.isEmpty())
        emit countEntitiesSucessfull(event.result);
}

// Raises no signal. After a fault of the service the data held stays; after an answer of the wrong
// form the result handler has already cleared it.
void CloudManager::onReadFailed(const FaultEvent&) { }

void CloudManager::onSaveEntityResult(const ResultEvent& event)
{
    announceSave(&CloudManager::saveEntitySucessfull, event.result, m_getEntity);
}

void CloudManager::onSaveEntityFault(const FaultEvent&)
{
    emit saveEntityFault();
}

void CloudManager::onSaveEntitiesResult(const ResultEvent& event)
{
    announceSave(&CloudManager::saveEntitiesSucessfull, event.result, m_getEntities);
}

void CloudManager::onSaveEntitiesFault(const FaultEvent&)
{
    emit saveEntitiesFault();
}

// Announces a save, then recalls the given read if that is switched on and the answer counts as
// true.
void CloudManager::announceSave(void (CloudManager::*signal)(const QVariant&), const QVariant& answer,
                                RemoteService* read)
{
    // A slot may delete this manager during the signal, so the members below are touched only if
    // it still exists.
    const QPointer alive(this);
    emit(this->*signal)(answer);
    if (alive && m_recallAfterSave && countsAsTrue(answer))
        read->recall();
}

} // namespace framework

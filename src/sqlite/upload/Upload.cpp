#include "sqlite/upload/Upload.h"

#include "framework/security/SessionManager.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/upload/RemoteKeys.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

using namespace framework;

namespace sqlite {
namespace {

/// 0 for an answer that is no integer. A back end on PDO answers the new id as a text of digits.
int keyIn(const QVariant& answer)
{
    if (answer.typeId() == QMetaType::QString) {
        static const QRegularExpression digits("^[0-9]+$");
        bool isInt = false;
        const int key = digits.match(answer.toString()).hasMatch() ? answer.toString().toInt(&isInt) : 0;
        return isInt ? key : 0;
    }
    if (answer.typeId() != QMetaType::Int && answer.typeId() != QMetaType::Double)
        return 0;
    const double number = answer.toDouble();
    const bool isInteger =
        number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max();
    return isInteger ? static_cast<int>(number) : 0;
}

/// The back end's fault for a session key whose credentials it does not know.
bool refusesCredentials(const amf::Fault& fault)
{
    return fault.faultCode == "401";
}

/// Those that name the session user, or nobody.
Entities ownRecords(const EntityType& type, const Entities& records)
{
    const EntityField* owner = type.field(u"userid");
    Entities own;
    for (const EntityPtr& record : records) {
        const int user = owner ? owner->value(*record).toInt() : 0;
        if (user == 0 || user == SessionManager::userId())
            own.append(record);
    }
    return own;
}

} // namespace

Upload::Upload(const EntityType& type, int rowid, QObject* parent)
    : CloudManager(parent)
    , m_type(type)
    , m_rowid(rowid)
{
    setEntityName(type.name());
    setRecallAfterSave(false);
}

void Upload::join(const MobileEntityPtr& runtimeEntity, const std::function<void()>& resultFunctionAfterSync)
{
    m_waiting.push_back({runtimeEntity, resultFunctionAfterSync});
    m_joinedSinceSent = true;
}

void Upload::start()
{
    bool isInFlight = false;
    errorOf([&] { isInFlight = send(); });
    if (!isInFlight)
        emit ended();
}

bool Upload::send()
{
    const MobileEntityPtr row =
        hasUnnotedAcceptance() ? noteAcceptance() : RemoteKeys::storedRow(m_type, m_rowid);
    if (!row || row->isSincronized())
        return false;

    if (RemoteKeys::keyOf(*row) < 0) {
        m_judged = RemoteKeys::provisionalRows(m_type);
        getEntities(userFilter());
        return true;
    }
    // Before it goes, and it does not go unless that is written: a row that cannot take its key would not
    // take the acceptance either, and would go as new again in the next run.
    RemoteKeys::noteSending(*row);
    RemoteKeys::prepareForSending(*row);
    m_entityToSync = row;
    m_joinedSinceSent = false;
    setEntity(row);
    save();
    return true;
}

void Upload::abandon()
{
    for (RemoteService* service : findChildren<RemoteService*>())
        service->disconnect(this);
}

void Upload::notifyWaiting()
{
    for (const Waiting& waiting : std::exchange(m_waiting, {})) {
        if (waiting.resultFunctionAfterSync)
            waiting.resultFunctionAfterSync();
    }
}

MobileEntityPtr Upload::noteAcceptance()
{
    MobileEntityPtr row = RemoteKeys::noteAcceptance(*m_entityToSync, m_unnotedKey.value());
    m_unnotedKey.reset();
    if (!row || RemoteKeys::keyOf(*row) <= 0)
        return row;
    for (const Waiting& waiting : m_waiting) {
        if (const auto entity = waiting.runtimeEntity.lock(); entity && RemoteKeys::keyOf(*entity) <= 0)
            RemoteKeys::setKey(*entity, RemoteKeys::keyOf(*row));
    }
    return row;
}

void Upload::onGetEntitiesResult(const ResultEvent& event)
{
    CloudManager::onGetEntitiesResult(event);
    const EntityListPtr answer = entities();
    if (!answer)
        return;
    setEntities(nullptr);
    // A back end may answer another patient's records too. One of the same values is not this row.
    const EntityList remote(ownRecords(m_type, answer->visible()));

    const QString error = SQLiteManager::transact([&] {
        RemoteKeys::adopt(m_type, remote, m_judged);
        return QString();
    });
    if (error.isNull())
        start();
    else
        emit ended();
}

void Upload::onReadFailed(const FaultEvent& event)
{
    if (refusesCredentials(event.fault))
        emit credentialsRefused();
    emit ended();
}

void Upload::onSaveEntityResult(const ResultEvent& event)
{
    bool isNoted = false;
    if (!isRefusal(event.result)) {
        m_unnotedKey = keyIn(event.result);
        isNoted = errorOf([this] { noteAcceptance(); }).isNull();
    } else {
        errorOf([this] { RemoteKeys::noteNotStored(*m_entityToSync); });
    }
    CloudManager::onSaveEntityResult(event);
    if (isNoted && m_joinedSinceSent)
        start();
    else
        emit ended();
}

void Upload::onSaveEntityFault(const FaultEvent& event)
{
    if (!event.fault.mayHaveArrived())
        errorOf([this] { RemoteKeys::noteNotStored(*m_entityToSync); });
    if (refusesCredentials(event.fault))
        emit credentialsRefused();
    CloudManager::onSaveEntityFault(event);
    emit ended();
}

} // namespace sqlite

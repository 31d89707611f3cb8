#include "sqlite/upload/Upload.h"

#include "sqlite/SQLiteManager.h"
#include "sqlite/upload/RemoteKeys.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

using namespace framework;

namespace sqlite {
namespace {

/// The key in an answer, if it holds one: a whole number above 0 that 64 bits hold. A back end on PDO answers
/// the new id as a text of digits.
std::optional<qint64> keyIn(const QVariant& answer)
{
    qint64 key = 0;
    if (answer.typeId() == QMetaType::QString) {
        static const QRegularExpression digits("^[0-9]+$");
        bool isWhole = false;
        key = digits.match(answer.toString()).hasMatch() ? answer.toString().toLongLong(&isWhole) : 0;
        key = isWhole ? key : 0;
    } else if (answer.typeId() == QMetaType::Int || answer.typeId() == QMetaType::LongLong) {
        key = answer.toLongLong();
    } else if (answer.typeId() == QMetaType::Double) {
        // 2^63, which a double holds exactly; the largest qint64 it does not.
        constexpr double BEYOND = 9223372036854775808.0;
        const double number = answer.toDouble();
        key = number == std::trunc(number) && std::abs(number) < BEYOND ? static_cast<qint64>(number) : 0;
    }
    return key > 0 ? std::optional(key) : std::nullopt;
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
        emit keysWanted();
        return true;
    }
    // Before it goes, and it does not go unless that is written: a row that cannot take its key would not
    // take the acceptance either, and would go as new again in the next run.
    RemoteKeys::noteSending(*row);
    RemoteKeys::prepareForSending(*row);
    m_entityToSync = row;
    m_joinedSinceSent = false;
    setEntity(row);
    m_isSending = true;
    emit sendingBegins();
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

void Upload::onSaveEntityResult(const ResultEvent& event)
{
    m_isSending = false;
    bool isNoted = false;
    const std::optional<qint64> key = keyIn(event.result);
    if (!key && RemoteKeys::keyOf(*m_entityToSync) == 0 && !isRefusal(event.result)) {
        // A record that went as new is known to the back end only by its key. Without one the answer tells
        // nothing, and the row keeps its provisional key, as after an answer that was lost.
    } else if (!isRefusal(event.result)) {
        m_unnotedKey = key.value_or(0);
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
    m_isSending = false;
    if (!event.fault.mayHaveArrived())
        errorOf([this] { RemoteKeys::noteNotStored(*m_entityToSync); });
    if (event.fault.refusesCredentials())
        emit credentialsRefused();
    CloudManager::onSaveEntityFault(event);
    emit ended();
}

} // namespace sqlite

/*
 * Downloads one table's records and lets RemoteKeys match them to the local rows that lack a key.
 * start() notes which rows the answer can judge before it asks; the answer is then filtered by
 * owner and written in one transaction before ended() reports the outcome.
 */
#include "sqlite/upload/KeySearch.h"

#include "sqlite/SQLiteManager.h"
#include "sqlite/upload/RemoteKeys.h"

using namespace framework;

namespace sqlite {

KeySearch::KeySearch(const EntityType& type, std::function<QSet<int>()> sendingRows, QObject* parent)
    : CloudManager(parent)
    , m_type(type)
    , m_sendingRows(std::move(sendingRows))
{
    setEntityName(type.name());
    setRecallAfterSave(false);
}

void KeySearch::start()
{
    m_judged = RemoteKeys::provisionalRows(m_type) - m_sendingRows();
    getEntities(userFilter());
}

void KeySearch::abandon()
{
    // Only the connections to this object are cut; the services themselves are not deleted here.
    for (RemoteService* service : findChildren<RemoteService*>())
        service->disconnect(this);
}

void KeySearch::onGetEntitiesResult(const ResultEvent& event)
{
    CloudManager::onGetEntitiesResult(event);
    const EntityListPtr answer = entities();
    if (!answer)
        return;
    // The local pointer keeps the records alive while the manager lets go of its list.
    setEntities(nullptr);
    // A back end may answer another patient's records too. One of the same values is not this user's row.
    const EntityList remote(RemoteKeys::ownRecords(m_type, answer->visible()));

    const QString error = SQLiteManager::transact([&] {
        // The rows being sent are asked for anew, since sendings may have begun or ended after
        // start().
        RemoteKeys::adopt(m_type, remote, m_judged, m_sendingRows());
        return QString();
    });
    emit ended(error.isNull());
}

void KeySearch::onReadFailed(const FaultEvent& event)
{
    // Emitted before ended(), so that a listener knows the reason when the search ends.
    if (event.fault.refusesCredentials())
        emit credentialsRefused();
    emit ended(false);
}

} // namespace sqlite

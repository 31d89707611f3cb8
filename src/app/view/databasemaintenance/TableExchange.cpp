/*
 * Works as a chain of asynchronous steps: download() and send() store the step to follow in
 * m_next, and the handler of the answer runs it. Merge sends the pending rows and then downloads,
 * with a download before that if rows still have provisional keys. Overwrite first downloads and
 * deletes the back end's records. The last download stays in m_download for replaceRows(), which
 * the owner calls after exchanged().
 */
#include "app/view/databasemaintenance/TableExchange.h"

#include "app/model/OwnedEntity.h"
#include "framework/security/SessionManager.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/helpers/SQLiteQueryHelper.h"
#include "sqlite/upload/RemoteKeys.h"

#include <algorithm>

using namespace framework;
using namespace sqlite;

namespace app {

TableExchange::TableExchange(const EntityType& type, Mode mode, QObject* parent)
    : CloudManager(parent)
    , m_type(type)
    , m_mode(mode)
{
    setEntityName(type.name());
    setRecallAfterSave(false);
    connect(this, &CloudManager::loadEntitiesSucessfull, this, &TableExchange::onDownloaded);
    connect(this, &CloudManager::saveEntitiesSucessfull, this, &TableExchange::onSaveAnswered);
    connect(this, &CloudManager::saveEntitiesFault, this, &TableExchange::failedRemotely);
}

void TableExchange::start()
{
    if (m_mode == Mode::Overwrite) {
        download(&TableExchange::clearBackEnd);
        return;
    }
    // Rows of an earlier batch may be on the back end already, which only a download can tell.
    bool lacksKeys = false;
    // A negative id is a provisional key, given by sendPending() in a run whose answer was not
    // noted; 0 is no key yet, and a positive one is the back end's.
    if (!transact([&] { lacksKeys = SQLiteManager::existRecord(m_type, "id < 0"); }))
        return;
    if (lacksKeys)
        download(&TableExchange::sendPending);
    else
        sendPending();
}

void TableExchange::clearBackEnd()
{
    for (const EntityPtr& record : m_download->visible())
        record->markAsDeleted();
    send(m_download->source(), &TableExchange::sendPending);
}

void TableExchange::sendPending()
{
    EntityListPtr batch;
    const bool isRead = transact([&] {
        // Takes the old keys from all rows, as their records have just been deleted there. The
        // loop below then gives each row of the batch a provisional key.
        if (m_mode == Mode::Overwrite)
            SQLiteManager::executeSQLStatement("update " + m_type.name()
                                               + " set id = 0, mobileentitystate = 2");
        batch = rows(SQLiteQueryHelper::PENDING);
        for (const auto& row : batch->as<OwnedEntity>()) {
            // Before it is sent, so that the row is found again even if the answer never comes.
            if (row->id() == 0) {
                RemoteKeys::storeKey(*row, RemoteKeys::provisionalKeyOf(*row));
                row->setUserid(SessionManager::userId());
            }
            RemoteKeys::prepareForSending(*row);
        }
    });
    // transact() has already announced the failure, so a signal here would be a second one.
    if (!isRead)
        return;
    if (batch->haveEntities())
        send(batch->source(), &TableExchange::noteAcceptance);
    else
        download(&TableExchange::finish);
}

void TableExchange::noteAcceptance()
{
    const bool isNoted = transact([this] {
        // entities() is still the batch that send() set. The download that follows puts its own
        // records there, so the noting has to come first.
        for (const MobileEntityPtr& sent : entities()->as<MobileEntity>())
            RemoteKeys::noteBatchAcceptance(*sent);
    });
    if (isNoted)
        download(&TableExchange::finish);
}

void TableExchange::finish()
{
    emit exchanged();
}

// Reads the rows afresh, so changes made since the sending count. With a download of keys 7 and 8,
// a synchronised row 7 gives its row id to the new record, a changed row 7 stays and the record is
// skipped, and 8 without a row gets row id 0. A synchronised row whose key is not in the download
// is left out, and so disappears.
QString TableExchange::replaceRows() const
{
    Entities records;
    QHash<int, std::shared_ptr<OwnedEntity>> rowsByKey;
    for (const auto& row : rows()->as<OwnedEntity>()) {
        if (!row->isSincronized())
            records.append(row);
        if (row->id() > 0)
            rowsByKey.insert(row->id(), row);
    }
    for (const auto& record : m_download->as<OwnedEntity>()) {
        const auto row = rowsByKey.take(record->id());
        if (row && !row->isSincronized())
            continue;
        record->setRowid(row ? row->rowid() : 0);
        records.append(record);
    }
    return SQLiteManager::replaceTable(m_type, records, false);
}

void TableExchange::download(Step next)
{
    m_next = next;
    // Taken before the request, so that a row which becomes provisional while the answer is under
    // way is not among those passed to adopt().
    if (!transact([this] { m_judged = RemoteKeys::provisionalRows(m_type); }))
        return;
    getEntities(userFilter());
}

void TableExchange::onDownloaded()
{
    const Entities& records = entities()->source();
    const auto isForeign = [this](const EntityPtr& record) { return &record->type() != &m_type; };
    // One record of another type fails the whole exchange, before m_download or a row is touched.
    if (std::any_of(records.begin(), records.end(), isForeign)) {
        emit failedRemotely();
        return;
    }
    // A back end may answer another patient's rows as well: they are neither stored nor shown.
    m_download = std::make_shared<EntityList>(RemoteKeys::ownRecords(m_type, records));
    if (transact([this] { RemoteKeys::adopt(m_type, *m_download, m_judged); }))
        (this->*m_next)();
}

void TableExchange::send(const Entities& records, Step next)
{
    m_next = next;
    setEntities(std::make_shared<EntityList>(records));
    save();
}

void TableExchange::onSaveAnswered(const QVariant& answer)
{
    // A refusal arrives as a successful call, so the answer itself has to be looked at before the
    // next step.
    if (isRefusal(answer))
        emit failedRemotely();
    else
        (this->*m_next)();
}

bool TableExchange::transact(const std::function<void()>& work)
{
    // errorOf() turns what the work throws into a text, and a null text means that all went well.
    const QString error = SQLiteManager::transact([&] { return errorOf(work); });
    if (!error.isNull())
        emit failedLocally(error);
    return error.isNull();
}

EntityListPtr TableExchange::rows(const QString& condition) const
{
    return SQLiteManager::getEntitiesFromSQL(m_type, SQLiteQueryHelper::getSelectSQL(m_type, condition));
}

} // namespace app

/*
 * Runs uploads side by side, up to MAX_IN_FLIGHT of them, and merges requests for the same row. An
 * upload goes from m_queued to m_inFlight in advance(), which runs from the event loop, and leaves
 * in finish(), which calls those who wait. One that lacks its key waits for a KeySearch in between
 * and keeps its slot; endSearch() then starts it again or ends it.
 */
#include "sqlite/upload/UploadQueue.h"

#include "platform/Device.h"
#include "sqlite/SQLError.h"
#include "sqlite/upload/KeySearch.h"
#include "sqlite/upload/Upload.h"

#include <QTimer>

namespace sqlite {

UploadQueue* UploadQueue::instance()
{
    return platform::singleInstance<UploadQueue>();
}

framework::CloudManager* UploadQueue::enqueue(const MobileEntityPtr& entity,
                                              const std::function<void()>& finished)
{
    // The type's address is part of the key, so a class must keep one EntityType object.
    Upload*& upload = m_uploads[{&entity->type(), entity->rowid()}];
    if (!upload) {
        upload = new Upload(entity->type(), entity->rowid(), this);
        connect(upload, &Upload::ended, this, [this, upload] { finish(upload); });
        connect(upload, &Upload::credentialsRefused, this, &UploadQueue::credentialsRefused);
        connect(upload, &Upload::keysWanted, this, [this, upload] { findKeys(upload); });
        connect(upload, &Upload::sendingBegins, this, [this, upload] {
            for (const auto& [search, waiting] : m_searches) {
                if (&search->entityType() == &upload->entityType())
                    search->noteSending(upload->rowid());
            }
        });
    }
    // Asked before join(), after which the upload is awaited. An awaited one is already queued or
    // in flight and must not be queued twice; one kept for its unnoted acceptance has nobody
    // waiting, so it is queued again.
    if (!upload->isAwaited()) {
        m_queued.enqueue(upload);
        scheduleAdvance();
    }
    upload->join(entity, finished);
    return upload;
}

bool UploadQueue::isUnderWay(const MobileEntity& entity) const
{
    const auto found = m_uploads.find({&entity.type(), entity.rowid()});
    return found != m_uploads.end() && found->second->isAwaited();
}

void UploadQueue::abandonAll()
{
    m_queued.clear();
    m_inFlight.clear();
    for (const auto& [search, waiting] : std::exchange(m_searches, {})) {
        search->abandon();
        search->deleteLater();
    }
    // The map is emptied first, so a waiting function that enqueues the same row gets a new
    // upload, not the abandoned one.
    for (const auto& [row, upload] : std::exchange(m_uploads, {})) {
        upload->abandon();
        QTimer::singleShot(0, upload, [upload = upload] {
            upload->deleteLater();
            upload->notifyWaiting();
        });
    }
    scheduleAdvance();
}

void UploadQueue::hold()
{
    m_holding = true;
    m_heldAnnounced = false;
    scheduleAdvance();
}

void UploadQueue::release()
{
    m_holding = false;
    scheduleAdvance();
}

void UploadQueue::noteAcceptances()
{
    for (const auto& [row, upload] : m_uploads) {
        if (upload->hasUnnotedAcceptance())
            upload->noteAcceptance();
    }
}

void UploadQueue::scheduleAdvance()
{
    if (!std::exchange(m_advanceScheduled, true))
        QMetaObject::invokeMethod(this, &UploadQueue::advance, Qt::QueuedConnection);
}

void UploadQueue::advance()
{
    m_advanceScheduled = false;
    while (!m_holding && !m_queued.isEmpty() && m_inFlight.size() < MAX_IN_FLIGHT) {
        Upload* upload = m_queued.dequeue();
        // Inserted before start(), which may emit ended() at once: finish() ignores an upload that
        // is not in the set, so one inserted afterwards would hold its slot for good.
        m_inFlight.insert(upload);
        upload->start();
    }
    if (m_holding && m_inFlight.isEmpty() && !std::exchange(m_heldAnnounced, true))
        emit held();
}

void UploadQueue::finish(Upload* upload)
{
    if (!m_inFlight.remove(upload))
        return;
    // An upload with an unnoted acceptance stays in the map, so that the next enqueue() of its row
    // retries the note instead of sending a new record.
    if (!upload->hasUnnotedAcceptance()) {
        m_uploads.erase({&upload->entityType(), upload->rowid()});
        upload->deleteLater();
    }
    scheduleAdvance();
    upload->notifyWaiting();
}

void UploadQueue::findKeys(Upload* upload)
{
    for (auto& [search, waiting] : m_searches) {
        if (&search->entityType() == &upload->entityType() && search->judges(upload->rowid())) {
            waiting.push_back(upload);
            return;
        }
    }
    const framework::EntityType& type = upload->entityType();
    auto* search = new KeySearch(
        type, [this, &type] { return sendingRows(type); }, this);
    if (!errorOf([search] { search->start(); }).isNull()) {
        search->deleteLater();
        finish(upload);
        return;
    }
    connect(search, &KeySearch::ended, this, [this, search](bool isDone) { endSearch(search, isDone); });
    connect(search, &KeySearch::credentialsRefused, this, &UploadQueue::credentialsRefused);
    m_searches[search] = {upload};
}

void UploadQueue::endSearch(KeySearch* search, bool isDone)
{
    const auto found = m_searches.find(search);
    if (found == m_searches.end())
        return;
    // Taken out before any upload restarts, since start() may lead back into findKeys(), which
    // walks and extends m_searches and must not join a search that has ended.
    const std::vector<Upload*> waiting = std::move(found->second);
    m_searches.erase(found);
    search->deleteLater();
    for (Upload* upload : waiting) {
        if (isDone)
            upload->start();
        else
            finish(upload);
    }
}

QSet<int> UploadQueue::sendingRows(const framework::EntityType& type) const
{
    QSet<int> rowids;
    for (const auto& [row, upload] : m_uploads) {
        // Uploads that are queued or wait for a key are left out; only those with an answer
        // outstanding count.
        if (row.first == &type && upload->isSending())
            rowids.insert(row.second);
    }
    return rowids;
}

} // namespace sqlite

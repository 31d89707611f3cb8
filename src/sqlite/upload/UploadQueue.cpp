#include "sqlite/upload/UploadQueue.h"

#include "platform/Device.h"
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
    Upload*& upload = m_uploads[{&entity->type(), entity->rowid()}];
    if (!upload) {
        upload = new Upload(entity->type(), entity->rowid(), this);
        connect(upload, &Upload::ended, this, [this, upload] { finish(upload); });
        connect(upload, &Upload::credentialsRefused, this, &UploadQueue::credentialsRefused);
    }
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
    if (!upload->hasUnnotedAcceptance()) {
        m_uploads.erase({&upload->entityType(), upload->rowid()});
        upload->deleteLater();
    }
    scheduleAdvance();
    upload->notifyWaiting();
}

} // namespace sqlite

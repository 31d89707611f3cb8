#pragma once

#include "sqlite/MobileEntity.h"

#include <QQueue>
#include <QSet>

#include <functional>
#include <map>

namespace framework {
class CloudManager;
}

namespace sqlite {

class KeySearch;
class Upload;

/// The run's uploads: one for each row at most. They outlive the screens that ask for them.
///
/// The uploads whose rows need their keys from a download share one, as long as it can judge their rows
/// (KeySearch).
class UploadQueue : public QObject {
    Q_OBJECT
public:
    /// Fewer than the connections to the gateway, so that a long backlog never keeps an SOS waiting.
    static constexpr int MAX_IN_FLIGHT = 4;

    using QObject::QObject;

    static UploadQueue* instance();

    /// Joins the row's upload, making one where there is none. Nothing is sent or called from within.
    framework::CloudManager* enqueue(const MobileEntityPtr& entity, const std::function<void()>& finished);
    bool isUnderWay(const MobileEntity& entity) const;
    /// Ends every upload without touching its row.
    void abandonAll();

    /// Starts nothing more until release(); held() says when the last upload in flight has ended.
    void hold();
    void release();
    /// Writes down the acceptances that could not be written when they came. Throws SQLError.
    void noteAcceptances();

signals:
    void held();
    /// An upload was refused for the session's credentials.
    void credentialsRefused();

private:
    using RowKey = std::pair<const framework::EntityType*, int>;

    void scheduleAdvance();
    void advance();
    void finish(Upload* upload);
    /// Has the upload wait for a download that judges its row, asking for one where none does.
    void findKeys(Upload* upload);
    void endSearch(KeySearch* search, bool isDone);
    /// The rows of the type whose sending is under way.
    QSet<int> sendingRows(const framework::EntityType& type) const;

    std::map<RowKey, Upload*> m_uploads;
    /// The downloads under way, each with the uploads that wait for it.
    std::map<KeySearch*, std::vector<Upload*>> m_searches;
    QQueue<Upload*> m_queued;
    QSet<Upload*> m_inFlight;
    bool m_advanceScheduled = false;
    bool m_holding = false;
    bool m_heldAnnounced = false;
};

} // namespace sqlite

#pragma once

#include "framework/datamanager/cloud/CloudManager.h"
#include "sqlite/MobileEntity.h"

#include <functional>

namespace sqlite {

/// Takes one pending row to the back end, and notes the answer in it.
///
/// What is sent is the row as it is stored at that moment. A refusal or a fault leaves it pending. Everyone
/// who wants the row uploaded while this is under way joins it, so that a record never goes twice as new.
class Upload : public framework::CloudManager {
    Q_OBJECT
public:
    Upload(const framework::EntityType& type, int rowid, QObject* parent);

    const framework::EntityType& entityType() const override { return m_type; }
    int rowid() const { return m_rowid; }

    /// The record, while it lives, learns the key that the back end gives. When the row has been changed
    /// since it was sent, it is sent again before the function is called.
    void join(const MobileEntityPtr& runtimeEntity, const std::function<void()>& resultFunctionAfterSync);
    /// Whether someone has joined and waits for the end.
    bool isAwaited() const { return !m_waiting.empty(); }
    /// Whether the row's record is on its way to the back end, and its answer not yet in.
    bool isSending() const { return m_isSending; }
    void start();
    /// Drops the calls in flight; their answers are never heard.
    void abandon();
    /// Calls the functions of those who have joined.
    void notifyWaiting();

    /// Whether the back end has accepted the row but the database could not be told. The upload must then be
    /// kept: its next start tries that again, in place of sending the record anew.
    bool hasUnnotedAcceptance() const { return m_unnotedKey.has_value(); }
    /// Gives the row as it then is, or null. Throws SQLError.
    MobileEntityPtr noteAcceptance();

signals:
    /// The row holds a provisional key: its record may be on the back end, which only a download can tell.
    /// Whoever hears this gives the row its key, if it can, and starts the upload again, or ends it.
    void keysWanted();
    /// The row's record goes to the back end now.
    void sendingBegins();
    /// Nothing is in flight any more.
    void ended();
    /// The back end has refused the session's credentials, so the row cannot go until the patient signs in
    /// again.
    void credentialsRefused();

protected:
    void onSaveEntityResult(const framework::ResultEvent& event) override;
    void onSaveEntityFault(const framework::FaultEvent& event) override;

private:
    struct Waiting {
        std::weak_ptr<MobileEntity> runtimeEntity;
        std::function<void()> resultFunctionAfterSync;
    };

    /// False when the row needs nothing.
    bool send();

    const framework::EntityType& m_type;
    int m_rowid;
    std::vector<Waiting> m_waiting;
    bool m_joinedSinceSent = false;
    MobileEntityPtr m_entityToSync;
    std::optional<qint64> m_unnotedKey;
    bool m_isSending = false;
};

} // namespace sqlite

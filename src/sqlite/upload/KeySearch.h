#pragma once

#include "framework/datamanager/cloud/CloudManager.h"

#include <QSet>

namespace sqlite {

/// One download of the user's records of a table, which gives the rows that lack their key theirs
/// (RemoteKeys::adopt). The uploads that need keys while it is under way share it.
///
/// It judges only the rows whose sending had ended before it was asked for: a record sent since may be
/// stored after the back end has read the list, so its absence from the list tells nothing. A row whose
/// sending is under way when the answer comes it leaves alone.
class KeySearch : public framework::CloudManager {
    Q_OBJECT
public:
    /// `sendingRows` gives the rows of the table whose sending is under way.
    KeySearch(const framework::EntityType& type, std::function<QSet<int>()> sendingRows, QObject* parent);

    const framework::EntityType& entityType() const override { return m_type; }

    /// Asks for the download. Throws SQLError.
    void start();
    /// Whether the answer will tell whether the row's record is on the back end.
    bool judges(int rowid) const { return m_judged.contains(rowid); }
    /// The row is sent now, after the download was asked for: its record may be stored after the list was
    /// read, so the answer cannot judge it.
    void noteSending(int rowid) { m_judged.remove(rowid); }
    /// Drops the call in flight; its answer is never heard.
    void abandon();

signals:
    /// The keys that the download gave are written, or, when `isDone` is false, the download or the
    /// writing failed.
    void ended(bool isDone);
    /// The back end has refused the session's credentials.
    void credentialsRefused();

protected:
    void onGetEntitiesResult(const framework::ResultEvent& event) override;
    void onReadFailed(const framework::FaultEvent& event) override;

private:
    const framework::EntityType& m_type;
    std::function<QSet<int>()> m_sendingRows;
    QSet<int> m_judged;
};

} // namespace sqlite

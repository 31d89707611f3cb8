#pragma once

#include "app/framework/ISyncronizerManager.h"
#include "mobileframework/datamanager/cloud/CloudManager.h"

#include <QDateTime>
#include <QPointer>

namespace app {

/// What the four synchronisers share: free queries that go out together, the date marker, and the report.
/// A query that fails, or whose answer is no list (null among them), leaves its table and the marker as they
/// were, and shows nothing. Of a list, only the rows that are objects are stored, and a number in them that
/// is not finite is stored as a missing one is.
///
/// Of two downloads of one list, the one asked for later decides: an answer to an earlier one that comes
/// after a later one was asked for is dropped, as a failure, so that what the later one no longer holds
/// cannot come back.
///
/// One is made with `new` for one sync(), and deletes itself afterwards. It asks for no SIM slot.
class SyncManager : public mobileframework::CloudManager, public ISyncronizerManager {
    Q_OBJECT
public:
    SyncManager();

    void sync(SyncListener* loginManager, const QString& dateField = {},
              const QString& dateValue = {}) override;

    /// The back end's day, at the earliest, on which the last download that wrote the marker of that name
    /// was asked for; none when it is not known. May throw SQLError.
    static QDate downloadDayOf(const QString& dateField);

    /// A new step of the run's sequence of downloads asked for, by which something that happened can be
    /// told to have come before or after a download was asked for.
    static quint64 nextStep();
    /// Whether a download by that query has been asked for and not yet answered.
    static bool isUnderWay(const QString& query);

signals:
    /// Comes just before the report to the login.
    void finished(bool succeeded);

protected:
    /// With none, the synchroniser reports at once and writes no marker.
    virtual QStringList queries() const = 0;
    /// Stores the rows of the answer to the query at that position, within a transaction. Gives the error
    /// text or null, and may throw SQLError.
    virtual QString store(int query, const framework::Rows& rows) = 0;

    /// Runs once all went well, before the report, which waits for `done`.
    virtual void followUp(const std::function<void()>& done) { done(); }

    /// The step at which the query at that position was asked for.
    quint64 askedAt(int query) const { return m_steps.value(query); }

    /// Makes the rows the only ones of the record class's table, for store().
    static QString replaceTable(const framework::EntityType& type, const framework::Rows& rows);

    void onGetDynamicEntitiesResult(const framework::ResultEvent& event) override;
    void onReadFailed(const framework::FaultEvent& event) override;

private:
    /// Whether this is the answer to the latest download asked for by its query, which then is no longer
    /// under way.
    bool takeAnswer(int query) const;
    void countAnswer(bool isStored);
    void writeMarker() const;
    void finish();

    QPointer<SyncListener> m_loginManager;
    QString m_dateField;
    QString m_dateValue;
    QDateTime m_askedAt;
    QStringList m_queries;
    QList<quint64> m_steps;
    qsizetype m_unanswered = 0;
    bool m_succeeded = true;
};

} // namespace app

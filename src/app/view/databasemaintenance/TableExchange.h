#pragma once

#include "framework/datamanager/cloud/CloudManager.h"

#include <QSet>

#include <functional>

namespace app {

/// One table's share of a full synchronisation: sends its pending rows in one batch, downloads all of the
/// user's records, and can then make those the table's rows. The run's uploads must be held meanwhile.
///
/// What the back end has accepted is noted in the rows at once, so that it is never sent again as new,
/// whatever becomes of the rest of the synchronisation.
class TableExchange : public framework::CloudManager {
    Q_OBJECT
public:
    enum class Mode {
        Merge,
        /// The user's records on the back end are deleted first, and every local row is sent as new.
        Overwrite,
    };

    TableExchange(const framework::EntityType& type, Mode mode, QObject* parent);

    const framework::EntityType& entityType() const override { return m_type; }

    /// Ends in exactly one of the three signals.
    void start();
    /// After exchanged(): replaces the rows with the download. A row that has been stored or changed since it
    /// was sent stays as it is, and a row keeps its row id, by which an open editor knows it. Throws
    /// SQLError.
    [[nodiscard]] QString replaceRows() const;

signals:
    void exchanged();
    /// A fault, a refusal, or an answer of the wrong form.
    void failedRemotely();
    void failedLocally(const QString& error);

protected:
    void onReadFailed(const framework::FaultEvent&) override { emit failedRemotely(); }

private:
    using Step = void (TableExchange::*)();

    void clearBackEnd();
    void sendPending();
    void noteAcceptance();
    void finish();

    /// Reads the user's records into m_download, gives the rows their keys from it, and goes on.
    void download(Step next);
    void onDownloaded();
    void send(const framework::Entities& records, Step next);
    void onSaveAnswered(const QVariant& answer);
    /// False, with the failure announced, when the work throws; none of it is stored then.
    bool transact(const std::function<void()>& work);
    framework::EntityListPtr rows(const QString& condition = {}) const;

    const framework::EntityType& m_type;
    Mode m_mode;
    Step m_next = nullptr;
    framework::EntityListPtr m_download;
    /// The provisional rows of when the download was asked for.
    QSet<int> m_judged;
};

} // namespace app

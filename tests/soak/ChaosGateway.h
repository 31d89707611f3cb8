#pragma once

#include "support/TestGateway.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTimer>

#include <random>

namespace soak {

/// The test gateway gone wild: while chaos is on, it refuses, faults, delays, drops and goes away at random.
/// For half of the seeds it speaks as a PHP back end does: it answers every number as a text, and spoils
/// downloads with null or with rows that are no objects.
/// It notes each call that stored readings, and when the readings were downloaded, so that a reading doubled
/// or overwritten in a way that the device could not prevent can be told from one doubled by the device.
class ChaosGateway : public testsupport::TestGateway {
public:
    /// A call that stored readings.
    struct Store {
        /// Those that it added.
        QList<qint64> ids;
        /// Those that it changed.
        QList<qint64> changedIds;
        /// The run of the patient's program that sent it.
        int run = 0;
        qint64 receivedAt = 0;
        /// When it was stored; none when it never was.
        std::optional<qint64> storedAt;
        /// When the answer went; none when it was dropped.
        std::optional<qint64> answeredAt;
    };

    explicit ChaosGateway(quint32 seed);

    /// Notes each call, what became of it and the readings that it stored in that file.
    void setJournal(const QString& file) { m_journal.setFileName(file); }

    void setChaos(bool isOn);
    /// The run whose calls come in from now on.
    void setRun(int run) { m_run = run; }
    /// The run's program has gone, killed or not.
    void runEnded(int run) { m_runEnds[run] = now(); }
    /// Whether the answers to calls are still to go, or held calls to run.
    bool isBusy() const { return m_inFlight > 0; }

    /// Why the back end may hold the reading of that id as a second copy that the device could not have
    /// prevented: the call that added it was stored only after a download that the device asked for to look
    /// for it. Null when nothing excuses a second copy.
    QString whyDoubled(qint64 id) const;
    /// Why the last call that wrote the reading of that id may have overwritten a newer change: it was
    /// stored after a call that was received later and wrote it too. Null when none did.
    QString whyOverwritten(qint64 id) const;
    /// When the call that may have overwritten a newer change of the reading of that id was stored; none
    /// when no call did.
    std::optional<qint64> overwrittenAt(qint64 id) const;
    /// The gateway's clock, in milliseconds.
    qint64 now() const { return m_clock.elapsed(); }
    int outages() const { return m_outages; }
    bool speaksAsPhp() const { return m_speaksAsPhp; }
    /// The values with which the reading of that id was stored.
    QJsonObject createdValuesOf(qint64 id) const { return m_created.value(id); }
    /// How the reading of that id was stored, and what became of the answer.
    QString storyOf(qint64 id) const;
    /// Which call wrote the reading of that id last, and what became of its answer.
    QString lastWriteOf(qint64 id) const;

private:
    void serve(const amf::Call& call, const gateway::Responder& responder) override;
    /// Runs the call, noting the readings that it stores.
    amf::Answer runNoting(const amf::Call& call, Store& store);
    void later(int milliseconds, const std::function<void()>& work);
    void note(const amf::Call& call, const QString& what);
    void maybeGoAway();
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    std::mt19937 m_random;
    QFile m_journal;
    QElapsedTimer m_clock;
    QTimer m_outageTimer;
    bool m_speaksAsPhp = false;
    bool m_isChaos = false;
    int m_chaosLevel = 0;
    bool m_isAway = false;
    int m_outages = 0;
    int m_run = 0;
    int m_inFlight = 0;
    void answerHeldDownloads();

    std::list<Store> m_stores;
    QHash<qint64, const Store*> m_lastWriters;
    QHash<qint64, QJsonObject> m_created;
    QList<std::pair<qint64, qint64>> m_awayTimes;
    /// When each download of the readings was run.
    QList<qint64> m_readingDownloads;
    /// The answers of downloads that wait for a later one.
    QList<std::function<void()>> m_heldDownloads;
    QHash<int, qint64> m_runEnds;
};

} // namespace soak

#include "soak/Seed.h"

#include "soak/ChaosGateway.h"
#include "sqlite/Connection.h"
#include "sqlite/SQLError.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <map>
#include <random>

namespace soak {
namespace {

/// A reading is known by its date and time, which the soak never gives two readings.
using Key = QString;

/// A save of a reading, its deletion, or a record put in the meter, and what the application said of it.
struct Attempt {
    /// A move is what an edit of a reading's date and time makes of it at its earlier moment.
    enum class Kind { Save, Delete, Meter, Move };
    enum class Outcome { Unknown, Confirmed, Failed };
    Kind kind = Kind::Save;
    int run = 0;
    Key key;
    /// The moment that a save moved the reading from, if it did.
    Key from;
    QJsonObject values;
    Outcome outcome = Outcome::Unknown;
    /// When it was told, and when confirmed, in one order over all runs.
    int toldAs = 0;
    int confirmedAs = 0;

    /// A meter's record that the meter was seen to hold.
    bool isPut = false;
    /// A meter's record that the first read on the device passed over, as it takes only the newest.
    bool isPassedOver = false;
    /// A meter's record of an earlier run that a read has taken by now, at a moment that the soak cannot
    /// tell.
    bool isTakenLate = false;
    /// What a restore made of the reading on the device; the back end keeps what it had.
    bool isRestored = false;
    /// A restored reading that is to go again, with the backup's values, or may be, as nothing said that it
    /// is not.
    bool mayGoAgain = false;

    bool isDelete() const { return kind == Kind::Delete; }
    /// Whether the reading leaves its moment on the device.
    bool isGone() const { return kind == Kind::Delete || kind == Kind::Move; }
    bool isUnknown() const { return outcome == Outcome::Unknown; }
};

/// The date and time as the soak gives them: no two readings share the minute.
Key keyOf(const QString& date, const QString& time)
{
    return date + ' ' + QTime::fromString(time, time.size() > 5 ? "HH:mm:ss" : "HH:mm").toString("HH:mm");
}

struct Row {
    Key key;
    QJsonObject values;
    qint64 id = 0;
};

bool same(const QJsonObject& a, const QJsonObject& b)
{
    for (const char* number : {"value", "carbohydrates", "insulineunits", "postprandial"})
        if (std::abs(a[number].toDouble() - b[number].toDouble()) > 1e-6)
            return false;
    // The back end keeps no difference between a null text and an empty one that matters here.
    return a["notes"].toString() == b["notes"].toString();
}

/// Whether two rows are the same copy with the same values.
bool isCopy(const Row& a, const Row& b)
{
    return a.id == b.id && same(a.values, b.values);
}

QString show(const QJsonObject& values)
{
    return QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact));
}

/// The readings of a backup, or of the device after a restore.
struct Diary {
    /// Whether it was told whole: a kill may cut it short.
    bool isWhole = false;
    QMap<Key, QJsonObject> values;
    /// Each reading as a line, in order, to tell two diaries apart.
    QStringList lines;

    void add(const Key& key, const QJsonObject& readingValues)
    {
        values.insert(key, readingValues);
        const auto at = std::ranges::lower_bound(lines, key + ' ' + show(readingValues));
        lines.insert(at, key + ' ' + show(readingValues));
    }
};

/// A restore: when it was told, what its backup held, and what the device held after it.
struct Restore {
    int order = 0;
    Diary held;
    Diary after;
    /// Those of the readings after it that wait to be sent.
    QSet<Key> unsent;
};

QString integrityOf(const std::function<QString()>& check)
{
    try {
        return check();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}

/// One seed: its gateway, its device's folder, and what the patient's program has told.
class Seed {
public:
    Seed(quint32 seed, QString program)
        : m_seed(seed)
        , m_program(std::move(program))
        , m_random(seed)
        , m_gateway(seed)
    {
        m_folder.setAutoRemove(false);
        m_gateway.setJournal(m_folder.filePath("gateway.txt"));
    }

    SeedOutcome play()
    {
        m_isInMmol = pick(0, 1) == 0;
        const int runs = pick(4, 6);
        for (int run = 0; run < runs; ++run)
            playRun(run, false);
        m_gateway.setChaos(false);
        settle();
        playRun(runs, true);
        check();
        m_outcome.outages = m_gateway.outages();
        m_outcome.speaksAsPhp = m_gateway.speaksAsPhp();
        if (m_outcome.faults.isEmpty()) {
            if (!qEnvironmentVariableIsSet("SOAK_KEEP"))
                m_folder.remove();
        } else {
            m_outcome.faults.append(
                QString("The files are kept in %1; scripts/soak %2-%2 plays the seed again")
                    .arg(m_folder.path())
                    .arg(m_seed));
        }
        return m_outcome;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    /// Waits until the gateway has answered or dropped what it still holds.
    void settle()
    {
        QEventLoop loop;
        QTimer tick;
        tick.callOnTimeout(&loop, [&] {
            if (!m_gateway.isBusy())
                loop.quit();
        });
        tick.start(50);
        loop.exec();
    }

    void playRun(int run, bool isFinal)
    {
        QProcess patient;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        patient.setProcessEnvironment(environment);
        patient.setStandardErrorFile(m_folder.filePath(QString("run-%1.log").arg(run)));
        QStringList arguments{"--patient",
                              "--seed",
                              QString::number(m_seed),
                              "--run",
                              QString::number(run),
                              "--actions",
                              QString::number(pick(10, 35)),
                              "--data",
                              m_folder.filePath("device"),
                              "--config",
                              m_gateway.configFile()};
        if (isFinal)
            arguments.append("--final");
        if (m_isInMmol)
            arguments.append("--mmol");
        if (!isFinal && pick(0, 2) == 0)
            arguments.append({"--timeout", "1"});

        m_gateway.setRun(run);
        QEventLoop loop;
        QTimer killer;
        killer.setSingleShot(true);
        bool isKilled = false;
        killer.callOnTimeout(&loop, [&] {
            isKilled = true;
            patient.kill();
        });
        QByteArray pending;
        QObject::connect(&patient, &QProcess::readyReadStandardOutput, &loop, [&] {
            pending += patient.readAllStandardOutput();
            for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
                hear(run, QString::fromUtf8(pending.left(end)), isFinal);
        });
        QObject::connect(&patient, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&patient, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                m_outcome.faults.append("The patient's program does not start: " + patient.errorString());
                loop.quit();
            }
        });
        // Now and then it dies before it has even signed in.
        if (!isFinal)
            killer.start(pick(0, 9) == 0 ? pick(100, 2500) : pick(1500, 7000));
        patient.start(m_program, arguments);
        loop.exec();
        if (patient.state() != QProcess::NotRunning) {
            patient.kill();
            patient.waitForFinished();
        }
        m_gateway.runEnded(run);
        m_gateway.setChaos(false);
        // A backup cut short by the kill may have been written, once it had begun.
        for (auto& [number, held] : std::exchange(m_backups, {}))
            if (held.isWhole)
                m_backupFiles.append(held);
        if (isKilled)
            ++m_outcome.kills;
        else if (patient.exitStatus() != QProcess::NormalExit || patient.exitCode() != 0)
            m_outcome.faults.append(QString("Run %1 ended with %2 (see run-%1.log)")
                                        .arg(run)
                                        .arg(patient.exitStatus() == QProcess::NormalExit
                                                 ? "exit code " + QString::number(patient.exitCode())
                                                 : QString("a crash")));
        if (isFinal && !m_sawEnd)
            m_outcome.faults.append("The final run did not end its report (see run-" + QString::number(run)
                                    + ".log)");
    }

    void hear(int run, const QString& line, bool isFinal)
    {
        QFile journal(m_folder.filePath("journal.txt"));
        if (journal.open(QIODevice::Append))
            journal.write(QString("%1 %2\n").arg(run).arg(line).toUtf8());
        const QString word = line.section(' ', 0, 0);
        if (word == "ready") {
            m_gateway.setChaos(!isFinal);
        } else if (word == "attempt" || word == "meter" || word == "delete") {
            Attempt& attempt = m_attempts[{run, line.section(' ', 1, 1).toInt()}];
            attempt.kind = word == "attempt" ? Attempt::Kind::Save
                           : word == "meter" ? Attempt::Kind::Meter
                                             : Attempt::Kind::Delete;
            attempt.run = run;
            attempt.key = keyOf(line.section(' ', 2, 2), line.section(' ', 3, 3));
            attempt.values = QJsonDocument::fromJson(line.section(' ', 4).toUtf8()).object();
            if (const auto move = m_moves.extract({run, line.section(' ', 1, 1).toInt()}))
                attempt.from = move.mapped();
            attempt.toldAs = ++m_order;
        } else if (word == "move") {
            m_moves[{run, line.section(' ', 1, 1).toInt()}] =
                keyOf(line.section(' ', 2, 2), line.section(' ', 3, 3));
        } else if (word == "synchronisation" || word == "synchronised") {
            m_synchronisations.append(++m_order);
            if (word == "synchronised")
                m_synchronisedAt.append(m_gateway.now());
        } else if (word == "backup") {
            m_backups[{run, line.section(' ', 1, 1).toInt()}];
        } else if (word == "backing") {
            if (m_backups.contains({run, line.section(' ', 2, 2).toInt()}))
                m_backups[{run, line.section(' ', 2, 2).toInt()}].isWhole = true;
        } else if (word == "restoring") {
            // What it read must be what the backups since the last one confirmed may have written.
            if (m_restores.contains({run, line.section(' ', 1, 1).toInt()})) {
                Restore& restore = m_restores[{run, line.section(' ', 1, 1).toInt()}];
                restore.held.isWhole = true;
                checkBackupOf(restore);
            }
        } else if (word == "restore") {
            m_restores[{run, line.section(' ', 1, 1).toInt()}].order = ++m_order;
            m_restoreOrders.append(m_order);
        } else if (word == "unsent") {
            m_restores[{run, line.section(' ', 1, 1).toInt()}].unsent.insert(
                keyOf(line.section(' ', 2, 2), line.section(' ', 3, 3)));
        } else if (word == "held" || word == "restored") {
            const std::pair number{run, line.section(' ', 1, 1).toInt()};
            const Key key = keyOf(line.section(' ', 2, 2), line.section(' ', 3, 3));
            const QJsonObject values = QJsonDocument::fromJson(line.section(' ', 4).toUtf8()).object();
            if (word == "restored")
                m_restores[number].after.add(key, values);
            else if (m_backups.contains(number))
                m_backups[number].add(key, values);
            else
                m_restores[number].held.add(key, values);
        } else if ((word == "confirmed" || word == "failed")
                   && m_backups.contains({run, line.section(' ', 1, 1).toInt()})) {
            auto backup = m_backups.extract({run, line.section(' ', 1, 1).toInt()});
            // A backup confirmed is the file from now on; one that failed may have been written all the same.
            if (word == "confirmed")
                m_backupFiles.clear();
            m_backupFiles.append(backup.mapped());
        } else if ((word == "confirmed" || word == "failed")
                   && m_restores.contains({run, line.section(' ', 1, 1).toInt()})) {
            auto restore = m_restores.extract({run, line.section(' ', 1, 1).toInt()});
            if (word == "confirmed") {
                if (restore.mapped().after.lines != restore.mapped().held.lines)
                    m_outcome.faults.append(
                        QString("Restore %1 of run %2 was confirmed, but the readings on the "
                                "device are not those of its backup: %3 rows, and %4 "
                                "held")
                            .arg(restore.key().second)
                            .arg(run)
                            .arg(restore.mapped().after.lines.size())
                            .arg(restore.mapped().held.lines.size()));
                restored(run, restore.mapped(), Attempt::Outcome::Confirmed);
            }
        } else if (word == "confirmed" || word == "failed") {
            Attempt& attempt = m_attempts[{run, line.section(' ', 1, 1).toInt()}];
            attempt.outcome = word == "failed" ? Attempt::Outcome::Failed : Attempt::Outcome::Confirmed;
            if (attempt.outcome == Attempt::Outcome::Confirmed)
                attempt.confirmedAs = ++m_order;
        } else if (word == "put") {
            m_attempts[{run, line.section(' ', 1, 1).toInt()}].isPut = true;
        } else if (word == "taken") {
            takeMeterRecords(run);
        } else if (word == "reading") {
            m_device.append({keyOf(line.section(' ', 1, 1), line.section(' ', 2, 2)),
                             QJsonDocument::fromJson(line.section(' ', 5).toUtf8()).object(),
                             line.section(' ', 4, 4).toLongLong()});
        } else if (word == "pending") {
            if (line.section(' ', 1, 1) != "0")
                m_outcome.faults.append(line.section(' ', 1, 1)
                                        + " readings are still pending after a clean upload");
        } else if (word == "database") {
            m_databaseFile = line.section(' ', 1);
        } else if (word == "backup") {
            m_backupFile = line.section(' ', 1);
        } else if (word == "resynchronised") {
            // The back end's copy, which a change that reached it late overwrote, as the download read it;
            // the overwrite is allowed, and counted, with the reading.
            const qint64 id = line.section(' ', 1, 1).toLongLong();
            if (id <= 0 || !m_gateway.overwrittenAt(id))
                m_outcome.faults.append("The patient's program says: " + line.section(' ', 2));
        } else if (word == "note") {
            m_outcome.faults.append("The patient's program says: " + line.section(' ', 1));
        } else if (word == "end") {
            m_sawEnd = isFinal;
        }
    }

    static QString integrityOfFile(const QString& file)
    {
        return integrityOf([&] {
            sqlite::Connection database(file, sqlite::Connection::Mode::ReadOnly);
            return database.execute("pragma integrity_check").value(0).value("integrity_check").toString();
        });
    }

    void check()
    {
        if (const QString device = integrityOfFile(m_databaseFile); device != "ok")
            m_outcome.faults.append("The device's database fails its integrity check: " + device);
        // A backup cut short by a kill must not have taken the place of the earlier one.
        if (QFile::exists(m_backupFile))
            if (const QString backup = integrityOfFile(m_backupFile); backup != "ok")
                m_outcome.faults.append("The device's backup fails its integrity check: " + backup);
        const QString backEnd =
            integrityOf([&] { return m_gateway.value("pragma integrity_check").toString(); });
        if (backEnd != "ok")
            m_outcome.faults.append("The gateway's database fails its integrity check: " + backEnd);

        QList<Row>& remote = m_remote;
        for (const QVariantMap& row : m_gateway.rows("select id, date, time, value, carbohydrates, "
                                                     "insulineunits, postprandial, notes from glucose "
                                                     "where userid = ?",
                                                     {testsupport::TestGateway::PATIENT_ID})) {
            QJsonObject values = QJsonObject::fromVariantMap(row);
            remote.append(
                {keyOf(row["date"].toString(), row["time"].toString()), values, row["id"].toLongLong()});
        }

        // A restore cut short by a kill may have replaced the readings, once it had begun.
        for (const auto& [number, restore] : std::exchange(m_restores, {})) {
            if (!restore.held.isWhole)
                continue;
            restored(number.first, restore, Attempt::Outcome::Unknown);
        }
        std::map<Key, QList<const Attempt*>> attemptsOf;
        std::list<Attempt> moves;
        for (const auto& [number, attempt] : m_attempts) {
            attemptsOf[attempt.key].append(&attempt);
            if (attempt.from.isEmpty())
                continue;
            Attempt& move = moves.emplace_back(attempt);
            move.kind = Attempt::Kind::Move;
            move.key = attempt.from;
            move.from.clear();
            attemptsOf[move.key].append(&move);
        }
        QSet<Key> keys;
        for (const Row& row : remote)
            keys.insert(row.key);
        for (const Row& row : m_device)
            keys.insert(row.key);
        for (const auto& [key, attempts] : attemptsOf)
            keys.insert(key);

        for (const Key& key : keys) {
            QList<Row> here, there;
            for (const Row& row : m_device)
                if (row.key == key)
                    here.append(row);
            for (const Row& row : remote)
                if (row.key == key)
                    there.append(row);
            checkReading(key, attemptsOf[key], here, there);
        }
    }

    /// What a reading may be after its attempts: the values that it may hold, and whether it may be gone.
    struct Expected {
        /// The last confirmed save or deletion, if any.
        const Attempt* last = nullptr;
        QList<QJsonObject> values;
        bool mayBeGone = true;

        bool allows(const QJsonObject& values) const
        {
            return std::ranges::any_of(this->values,
                                       [&](const QJsonObject& other) { return same(values, other); });
        }
    };

    /// The last confirmed values, or those of a later save whose outcome is unknown (it was under way at a
    /// kill); or nothing after a confirmed deletion or when nothing was confirmed.
    static Expected expectedOf(const QList<const Attempt*>& attempts)
    {
        Expected expected;
        for (const Attempt* attempt : attempts)
            if (attempt->outcome == Attempt::Outcome::Confirmed
                && (!expected.last || attempt->confirmedAs > expected.last->confirmedAs))
                expected.last = attempt;
        if (expected.last && !expected.last->isGone()) {
            expected.values.append(expected.last->values);
            expected.mayBeGone = false;
        }
        const int after = expected.last ? expected.last->toldAs : 0;
        for (const Attempt* attempt : attempts) {
            if (!attempt->isUnknown() || attempt->toldAs < after)
                continue;
            if (attempt->isGone())
                expected.mayBeGone = true;
            else
                expected.values.append(attempt->values);
        }
        return expected;
    }

    /// The values of the saves that may have reached the back end: all but those that failed.
    static QList<QJsonObject> sentValuesOf(const QList<const Attempt*>& attempts)
    {
        QList<QJsonObject> values;
        for (const Attempt* attempt : attempts)
            if (!attempt->isGone() && attempt->outcome != Attempt::Outcome::Failed)
                values.append(attempt->values);
        return values;
    }

    void checkReading(const Key& key, const QList<const Attempt*>& attempts, const QList<Row>& here,
                      const QList<Row>& there)
    {
        const Expected expected = expectedOf(attempts);
        if (expected.last && !expected.last->isGone())
            ++m_outcome.confirmed;
        else if (expected.last && expected.last->isDelete())
            ++m_outcome.deleted;
        if (expected.last && expected.last->kind == Attempt::Kind::Move) {
            checkMovedFrom(key, attempts, here, there);
            return;
        }
        const QList<QJsonObject> sent = sentValuesOf(attempts);
        const auto wasSent = [&](const QJsonObject& values) {
            return std::ranges::any_of(sent, [&](const QJsonObject& other) { return same(values, other); });
        };

        // The copy on the back end that the device knows, by its id, holds as it was told and got its answer;
        // any other is an extra one. A provisional key (below 0) finds its copy by its values before the row
        // is sent again.
        const Row* known = nullptr;
        const auto rank = [&](const Row& row) {
            return (expected.allows(row.values) ? 2 : 0) + (m_gateway.whyDoubled(row.id).isNull() ? 1 : 0);
        };
        for (const Row& row : there) {
            const bool isMine = std::ranges::any_of(here, [&](const Row& mine) {
                return mine.id == row.id || (mine.id <= 0 && same(mine.values, row.values));
            });
            if ((isMine || here.isEmpty()) && (!known || rank(row) > rank(*known)))
                known = &row;
        }
        const QSet<qint64> allowedExtras = checkExtraCopies(key, attempts, there, known);

        // The device: once, with what the patient was told last, or with what a save under way at a kill
        // would have stored. A full synchronisation that ends after a deletion or a restore may bring back
        // from the back end the deleted reading, or the values that the restore took back; and any may bring
        // an allowed extra copy.
        const bool isRestored = expected.last && expected.last->isRestored;
        const bool mayBeBack = expected.last && (expected.last->isDelete() || expected.last->isRestored)
                               && std::ranges::any_of(m_synchronisations, [&](int order) {
                                      return order > expected.last->confirmedAs;
                                  });
        QList<Row> mine;
        // A restore takes an extra copy on the device back to the backup's values, as any other row.
        for (const Row& row : here) {
            const bool isExtra =
                allowedExtras.contains(row.id)
                && (std::ranges::any_of(there, [&](const Row& other) { return isCopy(row, other); })
                    || std::ranges::any_of(m_restoredValues.values(key), [&](const QJsonObject& values) {
                           return same(row.values, values);
                       }));
            if (!isExtra)
                mine.append(row);
        }
        if (mine.size() > 1)
            differ(key, QString("is %1 times on the device").arg(mine.size()));
        for (const Row& row : mine) {
            const bool isBack =
                mayBeBack && std::ranges::any_of(there, [&](const Row& other) { return isCopy(row, other); });
            // A full synchronisation that ended after a late change overwrote the back end's copy brings
            // the values of that change; or, where its download read the copy before the change came and
            // the device's values give way to the back end's, the sent values that the change overwrote.
            const bool isOverwrittenBack = std::ranges::any_of(there, [&](const Row& other) {
                return other.id == row.id && isSynchronisedSinceOverwrite(other.id)
                       && (same(row.values, other.values) || (mayBeBack && wasSent(row.values)));
            });
            if (!expected.allows(row.values) && !isBack && !isOverwrittenBack)
                differ(key, "is on the device as " + show(row.values) + ", but " + told(expected));
            if (row.id == 0 && !there.isEmpty())
                differ(key, "is on the device without the key of its copy on the back end, so that its next "
                            "change would go as a new reading");
            // A restore, or a change that reached the back end late, may have left its record at another
            // moment there.
            else if (row.id > 0
                     && !std::ranges::any_of(
                         isRestored || !m_gateway.whyOverwritten(row.id).isNull() ? m_remote : there,
                         [&](const Row& other) { return other.id == row.id; }))
                differ(key,
                       QString("is on the device with id %1, which the back end does not hold").arg(row.id));
        }
        const qint64 movedBack = movedBackFrom(attempts);
        if (mine.isEmpty() && !expected.mayBeGone && !(isRestored && mayBeBack) && movedBack == 0)
            differ(key, "is not on the device, but " + told(expected));
        // The back end keeps what it had of a restored reading that waited for nothing, which may be the
        // values of another moment. A backup made between a batch's acceptance and the download that gives
        // its readings their keys holds them under their provisional ones, which only their values, changed
        // since, would find.
        if (!known && isRestored
            && (mine.isEmpty() ? mayBeBack
                               : mine.first().id < 0 || std::ranges::any_of(m_remote, [&](const Row& other) {
                                     return mine.first().id > 0 && other.id == mine.first().id;
                                 })))
            return;

        // The back end: what the device holds, but where a change that reached it late and whose answer was
        // lost overwrote a newer one. A deleted reading stays there, as the last upload left it.
        if (!known) {
            // A change that reached the back end late may have taken its record back to an earlier moment.
            const Row* moved = mine.isEmpty() || mine.first().id <= 0 ? nullptr : &mine.first();
            const QString late = moved ? m_gateway.whyOverwritten(moved->id) : QString();
            if (moved && !late.isNull())
                allow("overwrite", late,
                      key + ": " + m_gateway.lastWriteOf(moved->id) + ", at another moment");
            // Taken back to the moment that it came from, it is allowed and counted there.
            else if (!expected.mayBeGone && movedBack == 0)
                differ(key, "is not on the back end, but " + told(expected));
            return;
        }
        const bool isAsDevice =
            std::ranges::all_of(mine, [&](const Row& row) { return same(row.values, known->values); });
        const bool isAsTold =
            expected.last && expected.last->isRestored && !expected.last->isGone()
                ? isKeptThrough(attempts, *expected.last, known->values, there.size() > 1 || here.size() > 1)
            : expected.last && (expected.last->isDelete() || expected.last->isRestored)
                ? wasSent(known->values) || expected.allows(known->values)
                : expected.allows(known->values);
        // A restore takes the device back to its backup, and the back end keeps the later values; so may one
        // that a kill cut short.
        const bool mayBeRestored = std::ranges::any_of(attempts, [&](const Attempt* attempt) {
            return attempt->isRestored && attempt->isUnknown()
                   && (!expected.last || attempt->toldAs > expected.last->toldAs);
        });
        if ((isAsDevice || (expected.last && expected.last->isRestored) || mayBeRestored) && isAsTold)
            return;
        const QString lost = m_gateway.whyOverwritten(known->id);
        if (!lost.isNull() && wasSent(known->values)) {
            allow("overwrite", lost,
                  key + ": " + m_gateway.lastWriteOf(known->id) + ": " + show(known->values)
                      + ", on the device " + (mine.isEmpty() ? QString("none") : show(mine.first().values)));
            return;
        }
        differ(key, "is on the back end as " + show(known->values) + ", but "
                        + (isAsDevice ? told(expected) : "on the device as " + show(mine.first().values)));
        m_outcome.faults.append("    " + m_gateway.lastWriteOf(known->id));
    }

    /// Whether the back end may hold those values of a reading that a restore gave back. A restore waits
    /// until every save has gone, so the back end keeps those of the last save confirmed before it, or of one
    /// told since; or the backup's, when they go again. A deletion or a move confirmed last before the
    /// restore may have been noted before an earlier save went, which leaves any of the values sent; and so
    /// do copies of the reading that share its moment, whose saves the soak cannot tell apart.
    static bool isKeptThrough(const QList<const Attempt*>& attempts, const Attempt& restore,
                              const QJsonObject& values, bool hasCopies)
    {
        const Attempt* last = nullptr;
        for (const Attempt* attempt : attempts)
            if (!attempt->isRestored && attempt->outcome == Attempt::Outcome::Confirmed
                && attempt->confirmedAs < restore.toldAs
                && (!last || attempt->confirmedAs > last->confirmedAs))
                last = attempt;
        const bool mayHoldAnySent = hasCopies || !last || last->isGone();
        return std::ranges::any_of(attempts, [&](const Attempt* attempt) {
            if (attempt->isGone() || attempt->outcome == Attempt::Outcome::Failed
                || !same(values, attempt->values))
                return false;
            return mayHoldAnySent || attempt == last
                   || (attempt->toldAs > last->toldAs && (!attempt->isRestored || attempt->mayGoAgain));
        });
    }

    /// Of N copies on the back end, N - 1 must each have been stored by a call whose answer was lost, with
    /// the values of one save of the device's, whose upload that was: at most one copy for each save. Once a
    /// full synchronisation has brought them to the device, the patient may change any of them, so each copy
    /// still holds the values of one of the device's saves. Gives the ids of the copies besides the known
    /// one.
    QSet<qint64> checkExtraCopies(const Key& key, const QList<const Attempt*>& attempts,
                                  const QList<Row>& there, const Row* known)
    {
        if (there.size() < 2)
            return {};
        QList<const Attempt*> unused;
        for (const Attempt* attempt : attempts)
            if (!attempt->isGone() && attempt->outcome != Attempt::Outcome::Failed)
                unused.append(attempt);
        const QList<const Attempt*> sent = unused;
        QStringList excuses;
        // A restore gives back rows whose keys the backup did not hold, which their values may no longer
        // find.
        const bool isRestored = std::ranges::any_of(
            attempts, [](const Attempt* attempt) { return attempt->isRestored && !attempt->isGone(); });
        for (const Row& row : there) {
            QString lost = m_gateway.whyDoubled(row.id);
            if (lost.isNull() && isRestored)
                lost = "restored from a backup that lacked its key";
            const QJsonObject created = m_gateway.createdValuesOf(row.id);
            const auto match = std::ranges::find_if(
                unused, [&](const Attempt* attempt) { return same(created, attempt->values); });
            if (lost.isNull() || match == unused.end() || excuses.size() == there.size() - 1)
                continue;
            unused.erase(match);
            excuses.append(lost);
            allow("double", lost,
                  key + ": " + m_gateway.storyOf(row.id) + ", stored as " + show(created) + ", now "
                      + show(row.values));
        }
        QSet<qint64> others;
        bool isSound = excuses.size() == there.size() - 1;
        for (const Row& row : there) {
            if (&row == known)
                continue;
            others.insert(row.id);
            isSound = isSound && std::ranges::any_of(sent, [&](const Attempt* attempt) {
                          return same(row.values, attempt->values);
                      });
        }
        if (isSound)
            return others;
        differ(
            key,
            QString("is %1 times on the back end, and only %2 of its copies were stored with the values of "
                    "a save whose answer was lost, or a copy holds values that the device never saved")
                .arg(there.size())
                .arg(excuses.size()));
        for (const Row& other : there)
            m_outcome.faults.append("    " + m_gateway.storyOf(other.id) + ", stored as "
                                    + show(m_gateway.createdValuesOf(other.id)) + ", now "
                                    + show(other.values));
        // The allowed doubles that it counted are not.
        m_outcome.allowed.erase(m_outcome.allowed.end() - excuses.size(), m_outcome.allowed.end());
        return {};
    }

    /// A restore makes the device's readings those of the backup, and drops the others.
    /// One that a kill left without an outcome may have done so or not.
    void restored(int run, const Restore& restore, Attempt::Outcome outcome)
    {
        const QMap<Key, QJsonObject>& held = restore.held.values;
        // The lines keep every copy of a moment.
        if (outcome == Attempt::Outcome::Confirmed)
            for (const QString& line : restore.after.lines)
                m_restoredValues.insert(line.section(' ', 0, 1),
                                        QJsonDocument::fromJson(line.section(' ', 2).toUtf8()).object());
        QSet<Key> keys;
        for (const auto& [number, attempt] : m_attempts) {
            keys.insert(attempt.key);
            if (!attempt.from.isEmpty())
                keys.insert(attempt.from);
        }
        for (auto it = held.begin(); it != held.end(); ++it)
            keys.insert(it.key());
        const int order = restore.order;
        for (const Key& key : std::as_const(keys)) {
            Attempt& attempt = m_attempts[{run, -++m_restored}];
            attempt.kind = held.contains(key) ? Attempt::Kind::Save : Attempt::Kind::Delete;
            attempt.run = run;
            attempt.key = key;
            attempt.values = held.value(key);
            attempt.outcome = outcome;
            attempt.toldAs = order;
            attempt.confirmedAs = outcome == Attempt::Outcome::Confirmed ? order : 0;
            attempt.isRestored = true;
            attempt.mayGoAgain = outcome != Attempt::Outcome::Confirmed || restore.unsent.contains(key);
        }
    }

    /// The backup that a restore read must be the one confirmed last, or one made after it whose outcome is
    /// unknown or failed.
    void checkBackupOf(const Restore& restore)
    {
        if (std::ranges::any_of(m_backupFiles,
                                [&](const Diary& backup) { return backup.lines == restore.held.lines; }))
            return;
        m_outcome.faults.append(
            QString("A restore read a backup of %1 readings, which no backup since the last "
                    "one confirmed held")
                .arg(restore.held.lines.size()));
        for (const QString& line : restore.held.lines)
            m_outcome.faults.append("    held " + line);
        if (!m_backupFiles.isEmpty())
            for (const QString& line : m_backupFiles.first().lines)
                m_outcome.faults.append("    confirmed " + line);
    }

    /// A reading moved from this moment by its last confirmed save: the device holds it no longer here,
    /// and the back end neither, but for an allowed extra copy or a change that reached it late.
    void checkMovedFrom(const Key& key, const QList<const Attempt*>& attempts, const QList<Row>& here,
                        const QList<Row>& there)
    {
        const QList<QJsonObject> sent = sentValuesOf(attempts);
        // Deleted at its new moment before its move was sent, it stays on the back end as it was sent before.
        const bool isDeletedUnsent = isDeletedAfterMove(key, attempts);
        // A restore gives back rows whose keys the backup did not hold, which go again as new readings.
        const bool isRestored = std::ranges::any_of(
            attempts, [](const Attempt* attempt) { return attempt->isRestored && !attempt->isGone(); });
        QList<const Row*> extras;
        QSet<qint64> twins;
        for (const Row& row : there) {
            if (isDeletedUnsent && std::ranges::any_of(sent, [&](const QJsonObject& values) {
                    return same(values, row.values);
                }))
                continue;
            QString doubled = m_gateway.whyDoubled(row.id);
            if (doubled.isNull() && isRestored)
                doubled = "restored from a backup that lacked its key";
            // Of two copies stored with the same values, the one whose answer the device took moved on; the
            // one left here was the extra one, which the other's lost answer excuses.
            if (const QJsonObject created = m_gateway.createdValuesOf(row.id);
                doubled.isNull() && !created.isEmpty())
                for (const Row& twin : m_remote) {
                    if (twin.key == key || twins.contains(twin.id)
                        || !same(m_gateway.createdValuesOf(twin.id), created))
                        continue;
                    doubled = m_gateway.whyDoubled(twin.id);
                    if (!doubled.isNull()) {
                        twins.insert(twin.id);
                        break;
                    }
                }
            const QString late = m_gateway.whyOverwritten(row.id);
            // A restored reading's copy may have been changed since by another save of the device's.
            const bool wasSent = std::ranges::any_of(sent, [&](const QJsonObject& values) {
                return same(values, m_gateway.createdValuesOf(row.id))
                       || (isRestored && same(values, row.values));
            });
            if (!doubled.isNull() && wasSent) {
                allow("double", doubled,
                      key + ": " + m_gateway.storyOf(row.id) + ", now " + show(row.values));
                extras.append(&row);
            } else if (!late.isNull()) {
                allow("overwrite", late, key + ": " + m_gateway.lastWriteOf(row.id) + ", moved back");
            } else {
                differ(key, "is on the back end as " + show(row.values) + ", but it was confirmed moved; "
                                + m_gateway.lastWriteOf(row.id));
            }
        }
        // The device no longer holds it here, but for an allowed copy that a full synchronisation brought, or
        // what a restore cut short by a kill, or a save under way at one, put back. Deleted before its move
        // was sent, it comes back here with a full synchronisation, as the back end holds it.
        const Expected expected = expectedOf(attempts);
        const bool mayBeBack = isDeletedUnsent && std::ranges::any_of(m_synchronisations, [&](int order) {
                                   return order > expected.last->confirmedAs;
                               });
        for (const Row& row : here) {
            const auto isCopyOf = [&](const Row& other) { return isCopy(row, other); };
            const bool isExtra =
                std::ranges::any_of(extras, [&](const Row* extra) { return isCopyOf(*extra); });
            const bool isBack = mayBeBack && std::ranges::any_of(there, isCopyOf);
            const bool isOverwrittenBack = std::ranges::any_of(there, [&](const Row& other) {
                return isCopyOf(other) && isSynchronisedSinceOverwrite(other.id);
            });
            if (!isExtra && !isBack && !isOverwrittenBack && !expected.allows(row.values))
                differ(key, "is on the device as " + show(row.values) + ", but it was confirmed moved");
        }
    }

    /// Whether a full synchronisation ended after a change that reached the back end late overwrote its copy
    /// of that id, and so may have brought that change to the device.
    bool isSynchronisedSinceOverwrite(qint64 id) const
    {
        const std::optional<qint64> at = m_gateway.overwrittenAt(id);
        return at && std::ranges::any_of(m_synchronisedAt, [&](qint64 end) { return end > *at; });
    }

    /// The id of a reading moved to this moment that a change reaching the back end late took back to the
    /// moment that it came from, where a full synchronisation since brought it to the device as the back end
    /// holds it; 0 when there is none.
    qint64 movedBackFrom(const QList<const Attempt*>& attempts) const
    {
        for (const Attempt* attempt : attempts) {
            if (attempt->from.isEmpty() || attempt->kind == Attempt::Kind::Move)
                continue;
            for (const Row& row : m_device) {
                const bool isBrought = row.key == attempt->from && row.id > 0
                                       && isSynchronisedSinceOverwrite(row.id)
                                       && std::ranges::any_of(m_remote, [&](const Row& other) {
                                              return other.id == row.id && other.key == row.key
                                                     && same(other.values, row.values);
                                          });
                if (isBrought)
                    return row.id;
            }
        }
        return 0;
    }

    /// Whether the reading moved from this moment by its last confirmed save was deleted since, at its new
    /// moment or at one that it moved on to.
    bool isDeletedAfterMove(const Key& key, const QList<const Attempt*>& attempts) const
    {
        const Expected here = expectedOf(attempts);
        for (const auto& [number, attempt] : m_attempts)
            if (attempt.from == key && attempt.toldAs == here.last->toldAs)
                return isDeletedAfterMove(attempt, 0);
        return false;
    }

    bool isDeletedAfterMove(const Attempt& move, int depth) const
    {
        QList<const Attempt*> there;
        for (const auto& [number, attempt] : m_attempts)
            if (attempt.key == move.key)
                there.append(&attempt);
        const Expected after = expectedOf(there);
        if (!after.last || after.last->isDelete())
            return after.last != nullptr;
        // Moved on by a later confirmed save, it went where that took it.
        const Attempt* next = nullptr;
        for (const auto& [number, attempt] : m_attempts)
            if (attempt.from == move.key && attempt.outcome == Attempt::Outcome::Confirmed
                && attempt.confirmedAs > after.last->confirmedAs
                && (!next || attempt.confirmedAs > next->confirmedAs))
                next = &attempt;
        return next && depth < 20 && isDeletedAfterMove(*next, depth + 1);
    }

    /// A meter's read that ends with a new reading has taken every record that the earlier ones did not; the
    /// first read on the device takes only the newest.
    void takeMeterRecords(int run)
    {
        Attempt* newest = nullptr;
        for (auto& [number, attempt] : m_attempts)
            if (attempt.kind == Attempt::Kind::Meter && attempt.isUnknown()
                && (!newest || attempt.toldAs > newest->toldAs))
                newest = &attempt;
        for (auto& [number, attempt] : m_attempts) {
            if (attempt.kind != Attempt::Kind::Meter || !attempt.isUnknown() || attempt.isPassedOver
                || attempt.isTakenLate)
                continue;
            if (!m_isMeterTaken && &attempt != newest) {
                attempt.isPassedOver = true;
                continue;
            }
            // A record of an earlier run may have been stored by a read of that run whose end a kill cut
            // short, or by this one: by now, at any moment since it was put in the meter. Once the meter was
            // seen to hold it, it must be in the diary either way, unless a restore or another change of its
            // moment came since.
            if (attempt.run != run && (!attempt.isPut || isTouchedSince(attempt))) {
                attempt.isTakenLate = true;
                attempt.toldAs = ++m_order;
                continue;
            }
            // Stored as the read ended, which may be after a restore that came since it was put in the meter.
            attempt.outcome = Attempt::Outcome::Confirmed;
            attempt.confirmedAs = ++m_order;
        }
        m_isMeterTaken = true;
    }

    /// Whether a restore, or another attempt on the reading's moment, came after the attempt was told.
    bool isTouchedSince(const Attempt& attempt) const
    {
        return std::ranges::any_of(m_restoreOrders, [&](int order) { return order > attempt.toldAs; })
               || std::ranges::any_of(m_attempts, [&](const auto& other) {
                      return &other.second != &attempt
                             && (other.second.key == attempt.key || other.second.from == attempt.key);
                  });
    }

    static QString told(const Expected& expected)
    {
        if (!expected.last)
            return "no save of it was confirmed";
        if (expected.last->isDelete())
            return "its deletion was confirmed";
        return "it was confirmed as " + show(expected.last->values);
    }

    void allow(const QString& what, const QString& cause, const QString& story)
    {
        m_outcome.allowed.append(QString("allowed %1 (%2): %3").arg(what, cause, story));
    }

    void differ(const Key& key, const QString& what)
    {
        m_outcome.faults.append("The reading of " + key + ' ' + what);
    }

    quint32 m_seed;
    QString m_program;
    std::mt19937 m_random;
    QTemporaryDir m_folder;
    ChaosGateway m_gateway;
    SeedOutcome m_outcome;
    std::map<std::pair<int, int>, Attempt> m_attempts;
    int m_order = 0;
    int m_restored = 0;
    /// Each restore, until its outcome.
    std::map<std::pair<int, int>, Restore> m_restores;
    /// The readings of each backup, until its outcome.
    std::map<std::pair<int, int>, Diary> m_backups;
    /// What the backup file may hold: what the last confirmed backup held, then those of the backups since
    /// that failed or whose outcome is unknown.
    QList<Diary> m_backupFiles;
    /// When each restore was told, in the order of the attempts.
    QList<int> m_restoreOrders;
    /// The moment that each save to come moves its reading from.
    std::map<std::pair<int, int>, Key> m_moves;
    /// When each full synchronisation started and ended, in the order of the attempts.
    QList<int> m_synchronisations;
    /// The values that confirmed restores gave the readings at each moment.
    QMultiMap<Key, QJsonObject> m_restoredValues;
    /// When each full synchronisation was told to have ended, by the gateway's clock.
    QList<qint64> m_synchronisedAt;
    bool m_isInMmol = false;
    bool m_isMeterTaken = false;
    QList<Row> m_device;
    QList<Row> m_remote;
    QString m_databaseFile;
    QString m_backupFile;
    bool m_sawEnd = false;
};

} // namespace

SeedOutcome playSeed(quint32 seed, const QString& program)
{
    return Seed(seed, program).play();
}

} // namespace soak

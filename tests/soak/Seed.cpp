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

struct Attempt {
    enum class Outcome { Unknown, Confirmed, Failed };
    int run = 0;
    Key key;
    QJsonObject values;
    Outcome outcome = Outcome::Unknown;
    /// The order of the confirmations, over all runs.
    int confirmedAs = 0;
};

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

QString show(const QJsonObject& values)
{
    return QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact));
}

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
    }

    SeedOutcome play()
    {
        const int runs = pick(2, 4);
        for (int run = 0; run < runs; ++run)
            playRun(run, false);
        m_gateway.setChaos(false);
        settle();
        playRun(runs, true);
        check();
        m_outcome.outages = m_gateway.outages();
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
            killer.start(pick(0, 9) == 0 ? pick(100, 2500) : pick(800, 5000));
        patient.start(m_program, arguments);
        loop.exec();
        if (patient.state() != QProcess::NotRunning) {
            patient.kill();
            patient.waitForFinished();
        }
        m_gateway.runEnded(run);
        m_gateway.setChaos(false);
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
        } else if (word == "attempt") {
            Attempt& attempt = m_attempts[{run, line.section(' ', 1, 1).toInt()}];
            attempt.run = run;
            attempt.key = line.section(' ', 2, 3);
            attempt.values = QJsonDocument::fromJson(line.section(' ', 4).toUtf8()).object();
        } else if (word == "confirmed" || word == "failed") {
            Attempt& attempt = m_attempts[{run, line.section(' ', 1, 1).toInt()}];
            attempt.outcome = word == "failed" ? Attempt::Outcome::Failed : Attempt::Outcome::Confirmed;
            if (attempt.outcome == Attempt::Outcome::Confirmed)
                attempt.confirmedAs = ++m_confirmations;
        } else if (word == "reading") {
            m_device.append({line.section(' ', 1, 2),
                             QJsonDocument::fromJson(line.section(' ', 4).toUtf8()).object(), 0});
        } else if (word == "pending") {
            if (line.section(' ', 1, 1) != "0")
                m_outcome.faults.append(line.section(' ', 1, 1)
                                        + " readings are still pending after a clean upload");
        } else if (word == "database") {
            m_databaseFile = line.section(' ', 1);
        } else if (word == "backup") {
            m_backupFile = line.section(' ', 1);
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

        QList<Row> remote;
        for (const QVariantMap& row : m_gateway.rows("select id, date, time, value, carbohydrates, "
                                                     "insulineunits, postprandial, notes from glucose "
                                                     "where userid = ?",
                                                     {testsupport::TestGateway::PATIENT_ID})) {
            QJsonObject values = QJsonObject::fromVariantMap(row);
            remote.append(
                {row["date"].toString() + ' ' + row["time"].toString(), values, row["id"].toLongLong()});
        }
        const QSet<qint64> unanswered = m_gateway.unansweredIds();

        std::map<Key, QList<const Attempt*>> attemptsOf;
        for (const auto& [number, attempt] : m_attempts)
            attemptsOf[attempt.key].append(&attempt);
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
            const qsizetype excused =
                std::ranges::count_if(there, [&](const Row& row) { return unanswered.contains(row.id); });
            if (there.size() > 1 && there.size() - 1 <= excused) {
                m_outcome.doubledAfterLostAnswers += static_cast<int>(there.size() - 1);
                for (const Row& row : there)
                    m_outcome.doubles.append(key + ": " + m_gateway.storyOf(row.id) + ": "
                                             + show(row.values));
            } else if (there.size() > 1) {
                differ(key,
                       QString("is %1 times on the back end, and only %2 of those stores lost their answer")
                           .arg(there.size())
                           .arg(excused));
                for (const Row& row : there)
                    m_outcome.faults.append("    " + m_gateway.storyOf(row.id) + ": " + show(row.values));
            }
            if (here.size() > std::max<qsizetype>(1, there.size()))
                differ(key, QString("is %1 times on the device").arg(here.size()));
            // A change whose request reached the back end only after the device had given it up, and had sent
            // a later one, overwrites that: this protocol has no revision to refuse it by.
            const bool isOverwrittenLate = std::ranges::any_of(
                there, [&](const Row& row) { return m_gateway.isLastWriteUnanswered(row.id); });
            const auto isOnBackEnd = [&](const Row& row) {
                return std::ranges::any_of(there,
                                           [&](const Row& other) { return same(row.values, other.values); });
            };
            if (!std::ranges::all_of(here, isOnBackEnd) && isOverwrittenLate) {
                ++m_outcome.overwrittenAfterLostAnswers;
                for (const Row& row : there)
                    m_outcome.doubles.append(key + " overwritten: " + m_gateway.lastWriteOf(row.id) + ": "
                                             + show(row.values));
                continue;
            }
            for (const Row& row : here)
                if (!isOnBackEnd(row)) {
                    differ(key, "is on the device as " + show(row.values) + " but not so on the back end");
                    for (const Row& other : there)
                        m_outcome.faults.append("    " + m_gateway.lastWriteOf(other.id) + ": "
                                                + show(other.values));
                }
            checkConfirmed(key, attemptsOf[key], here, there);
        }
    }

    /// A confirmed reading is there with the values of its last confirmed save, or of a later one that was
    /// under way at a kill.
    void checkConfirmed(const Key& key, const QList<const Attempt*>& attempts, const QList<Row>& here,
                        const QList<Row>& there)
    {
        const Attempt* last = nullptr;
        for (const Attempt* attempt : attempts)
            if (attempt->outcome == Attempt::Outcome::Confirmed
                && (!last || attempt->confirmedAs > last->confirmedAs))
                last = attempt;
        if (!last)
            return;
        ++m_outcome.confirmed;
        QList<QJsonObject> acceptable{last->values};
        for (const Attempt* attempt : attempts)
            if (attempt->outcome == Attempt::Outcome::Unknown && attempt->run >= last->run)
                acceptable.append(attempt->values);
        const auto isAcceptable = [&](const Row& row) {
            return std::ranges::any_of(acceptable,
                                       [&](const QJsonObject& values) { return same(row.values, values); });
        };
        if (here.isEmpty())
            differ(key, "was confirmed as " + show(last->values) + " but is not on the device");
        else if (std::ranges::none_of(here, isAcceptable))
            differ(key, "was confirmed as " + show(last->values) + " but is on the device as "
                            + show(here.first().values));
        if (there.isEmpty())
            differ(key, "was confirmed as " + show(last->values) + " but is not on the back end");
        else if (std::ranges::none_of(there, isAcceptable))
            differ(key, "was confirmed as " + show(last->values) + " but is on the back end as "
                            + show(there.first().values));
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
    int m_confirmations = 0;
    QList<Row> m_device;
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

#include "app/model/Glucose.h"
#include "framework/datamanager/cloud/RemoteService.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/helpers/SQLiteQueryHelper.h"
#include "sqlite/upload/UploadQueue.h"
#include "support/TestSession.h"

#include <QTest>
#include <QTimer>

#include <random>

using namespace std::chrono_literals;

using namespace sqlite;
using app::Glucose;

namespace {

/// The gateway behind a network that comes and goes: it goes away for a moment now and then, and of the
/// calls that reach it, some are answered late and out of order, some twice, some not at all. What a call
/// stores, it stores when it comes.
class FlappingGateway : public testsupport::TestGateway {
public:
    /// What became of the answers.
    struct Tally {
        QHash<QString, int> calls;
        int outages = 0;
        int twice = 0;
        int late = 0;
        int dropped = 0;
        int faulted = 0;
    };

    explicit FlappingGateway(quint32 seed)
        : m_random(seed)
    {
        m_flapping.callOnTimeout(this, [this] { flap(); });
        m_flapping.start(300);
    }

    /// From now on it stays and answers every call at once.
    void calm()
    {
        m_isCalm = true;
        comeBack();
    }
    const Tally& tally() const { return m_tally; }

private:
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    void flap()
    {
        if (m_isCalm || m_isAway || pick(0, 1) > 0)
            return;
        ++m_tally.outages;
        m_isAway = true;
        stop();
        QTimer::singleShot(pick(100, 700), this, [this] { comeBack(); });
    }

    void comeBack()
    {
        if (std::exchange(m_isAway, false))
            start();
    }

    void serve(const amf::Call& call, const gateway::Responder& responder) override
    {
        ++m_tally.calls[call.operation];
        const int roll = m_isCalm ? 100 : pick(0, 99);
        if (roll < 8) {
            ++m_tally.faulted;
            return send(call, amf::Fault{"500", "The gateway failed on purpose"}, responder);
        }
        if (roll < 12) {
            ++m_tally.dropped;
            return responder.drop();
        }
        const amf::Answer answer = run(call);
        if (roll < 20) {
            ++m_tally.dropped;
            responder.drop();
        } else if (roll < 32) {
            ++m_tally.twice;
            sendTwice(call, answer, responder);
        } else if (roll < 55) {
            // Beyond the device's time limit of a second now and then.
            ++m_tally.late;
            QTimer::singleShot(pick(20, 1500), this, [=] { send(call, answer, responder); });
        } else {
            send(call, answer, responder);
        }
    }

    std::mt19937 m_random;
    QTimer m_flapping;
    bool m_isCalm = false;
    bool m_isAway = false;
    Tally m_tally;
};

} // namespace

/// A month of readings saved, changed and sent while the network comes and goes.
class FlappingNetworkTest : public QObject {
    Q_OBJECT

    static constexpr int DAYS = 30;
    static constexpr int READINGS_A_DAY = 10;

    std::mt19937 m_random{20261230};

    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    static void save(const std::shared_ptr<Glucose>& reading)
    {
        QCOMPARE(SQLiteManager::saveEntity(reading, {.syncCloud = true}), QString());
    }

    /// As the automatic upload does.
    static void uploadPendingRows()
    {
        const QString select =
            SQLiteQueryHelper::getSelectSQL(Glucose::staticType(), SQLiteQueryHelper::PENDING);
        for (const auto& row :
             SQLiteManager::getEntitiesFromSQL(Glucose::staticType(), select)->as<Glucose>()) {
            row->markAsModified();
            SQLiteManager::syncRemoteEntity(row);
        }
    }

    static bool isSettled()
    {
        return !SQLiteManager::existRecord(Glucose::staticType(), "mobileentitystate <> 1 or id <= 0");
    }

    /// Each reading as "id date time value", in the order of their ids.
    static QStringList readings(const QList<QVariantMap>& rows)
    {
        QStringList texts;
        for (const QVariantMap& row : rows) {
            texts.append(QString("%1 %2 %3 %4")
                             .arg(row["id"].toString(), row["date"].toString(), row["time"].toString())
                             .arg(row["value"].toDouble(), 0, 'f', 1));
        }
        return texts;
    }

private slots:
    void everyReadingEndsOnceOnTheBackEndUnderItsOwnKeyWithItsLastValues()
    {
        auto* gateway = new FlappingGateway(20261230);
        testsupport::TestSession session{std::unique_ptr<testsupport::TestGateway>(gateway)};
        SQLiteManager::open("test");
        QCOMPARE(SQLiteManager::createTable(Glucose::staticType()), QString());
        framework::RemoteService::shared().requestTimeout = 1;

        QTimer automaticUpload;
        automaticUpload.callOnTimeout(&uploadPendingRows);
        automaticUpload.start(700);

        std::vector<std::shared_ptr<Glucose>> saved;
        QHash<int, double> lastValues;
        for (int day = 1; day <= DAYS; ++day) {
            for (int reading = 0; reading < READINGS_A_DAY; ++reading) {
                auto glucose = std::make_shared<Glucose>();
                glucose->setDate(QDate(2026, 11, 1).addDays(day - 1).toString(Qt::ISODate));
                glucose->setTime(QTime(6, 0).addSecs(reading * 5400).toString("HH:mm"));
                glucose->setValue(pick(30, 250) / 10.0);
                glucose->markAsAdded();
                save(glucose);
                saved.push_back(glucose);
                lastValues[glucose->rowid()] = glucose->value();

                if (pick(0, 4) == 0) {
                    const auto& changed = saved[pick(0, static_cast<int>(saved.size()) - 1)];
                    changed->setValue(pick(30, 250) / 10.0);
                    save(changed);
                    lastValues[changed->rowid()] = changed->value();
                }
                QTest::qWait(pick(0, 30));
            }
        }

        // A machine that runs the days quickly has seen few outages by now: the network goes on flapping
        // until it has been as bad as the test means it to be.
        const auto isBadEnough = [gateway] {
            const FlappingGateway::Tally& tally = gateway->tally();
            return tally.twice > 5 && tally.late > 5 && tally.dropped > 5 && tally.outages > 3;
        };
        QTRY_VERIFY_WITH_TIMEOUT(isBadEnough(), 30000);
        gateway->calm();
        QTRY_VERIFY_WITH_TIMEOUT(isSettled(), 60000);
        automaticUpload.stop();
        QTest::qWait(200);

        const QList<QVariantMap> local =
            SQLiteManager::executeSQLStatement("select id, date, time, value from Glucose order by id");
        const QList<QVariantMap> remote =
            gateway->rows("select id, date, time, value from glucose order by id");
        QCOMPARE(local.size(), DAYS * READINGS_A_DAY);
        QCOMPARE(readings(remote), readings(local));
        for (const QVariantMap& row : SQLiteManager::executeSQLStatement("select rowid, value from Glucose"))
            QCOMPARE(row["value"].toDouble(), lastValues.value(row["rowid"].toInt()));

        const FlappingGateway::Tally& tally = gateway->tally();
        qInfo("%d readings; %d SaveEntity and %d GetEntities; %d outages; answers twice %d, late %d, dropped "
              "%d, faulted %d",
              int(local.size()), tally.calls.value("SaveEntity"), tally.calls.value("GetEntities"),
              tally.outages, tally.twice, tally.late, tally.dropped, tally.faulted);
    }
};

QTEST_GUILESS_MAIN(FlappingNetworkTest)
#include "FlappingNetworkTest.moc"

#include "soak/Patient.h"

#include "app/Halvena.h"
#include "app/Main.h"
#include "app/framework/RecordSaver.h"
#include "app/model/Const.h"
#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "app/view/bluetooth/LifeScanUltraMini.h"
#include "app/view/databasemaintenance/AutoSyncCloudManager.h"
#include "app/view/databasemaintenance/BackupRestoreManager.h"
#include "app/view/databasemaintenance/Documents.h"
#include "app/view/databasemaintenance/ReadMeterManager.h"
#include "app/view/databasemaintenance/SyncronizeCloudManager.h"
#include "app/view/glucose/GlucoseManager.h"
#include "app/view/meal/MealManager.h"
#include "app/view/user/food/FoodManager.h"
#include "framework/datamanager/cloud/RemoteService.h"
#include "framework/datamanager/xml/XMLLoader.h"
#include "mobileframework/displayobject/PopUp.h"
#include "mobileframework/view/WaitView.h"
#include "platform/Clock.h"
#include "sqlite/Connection.h"
#include "sqlite/SQLError.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/helpers/SQLiteQueryHelper.h"
#include "support/TestApplication.h"
#include "support/TestDevice.h"
#include "support/TestGateway.h"
#include "support/TestWindow.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <random>

using app::Glucose;
using platform::Clock;
using sqlite::SQLiteManager;
using testsupport::TestApplication;

namespace soak {
namespace {

/// The day on which the patient's readings of the seed begin.
const QDate FIRST_DAY(2025, 3, 1);
constexpr qint64 DAYS_A_RUN = 10;
constexpr qint64 MINUTE = 60;

void tell(const QString& line)
{
    const QByteArray bytes = (line + '\n').toUtf8();
    // One write for the line, so that a kill leaves no part of it behind another.
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

/// The reading's values, with the insulin given when it is another than the reading's.
QString valuesOf(const Glucose& reading, std::optional<double> units = {})
{
    const QJsonObject values{{"value", reading.value()},
                             {"carbohydrates", reading.carbohydrates()},
                             {"insulineunits", units.value_or(reading.insulineunits())},
                             {"postprandial", reading.postprandial()},
                             {"notes", reading.notes()}};
    return QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact));
}

bool isSynchronising()
{
    const mobileframework::Dialog* popup = mobileframework::PopUp::top();
    return popup && qobject_cast<const mobileframework::WaitView*>(popup);
}

void countInMmol();

/// Plays one run of a patient's day, chosen by the seed and the run's number.
class Day : public QObject {
public:
    Day(const PatientRun& run, platform::SimulatedDevice& device)
        : m_run(run)
        , m_device(device)
        , m_random(run.seed * 7919u + static_cast<quint32>(run.run))
        , m_moment(FIRST_DAY.addDays(DAYS_A_RUN * run.run).startOfDay().addSecs(MINUTE * 60 * 6))
    {
    }

    void play(testsupport::TestWindow& window)
    {
        for (int action = 0; action < m_run.actions; ++action) {
            // The wait popup of a full synchronisation keeps the patient from everything else.
            if (!QTest::qWaitFor([] { return !isSynchronising(); }, 90'000))
                tell("note the synchronisation did not end");
            playOne();
            QTest::qWait(pick(0, 80));
            closePopups();
        }
        // Lets the uploads under way end, as the patient would who waits a while.
        QTest::qWait(pick(0, 2000));
        window.settle();
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    double tenths(int low, int high) { return pick(low * 10, high * 10) / 10.0; }
    /// A glucose value as the patient types it, in the patient's unit.
    double glucose() { return m_run.isInMmol ? tenths(2, 22) : tenths(40, 400); }

    void playOne()
    {
        struct Action {
            int weight;
            const char* name;
            void (Day::*play)();
        };
        static constexpr Action actions[] = {
            {11, "add", &Day::add},
            {13, "meter read", &Day::readMeter},
            {13, "edit", &Day::edit},
            {5, "deletion", &Day::remove},
            {9, "meal", &Day::meal},
            {5, "import", &Day::import},
            {4, "upload", &Day::upload},
            {14, "synchronisation", &Day::synchronise},
            {8, "backup", &Day::backUp},
            {7, "restore", &Day::restore},
            {5, "broken database", &Day::breakDatabase},
            {6, "mended database", &Day::mendDatabase},
        };
        // A patient told that the synchronisation failed mostly tries again at once.
        if (std::exchange(m_isSynchronisationFailed, false) && pick(0, 2) > 0) {
            qInfo("soak: synchronisation again at %s", qPrintable(m_moment.toString(Qt::ISODate)));
            synchronise();
            return;
        }
        int roll = pick(0, 99);
        for (const Action& action : actions) {
            if ((roll -= action.weight) < 0) {
                qInfo("soak: %s at %s", action.name, qPrintable(m_moment.toString(Qt::ISODate)));
                (this->*action.play)();
                return;
            }
        }
    }

    void upload() { app::AutoSyncCloudManager::instance()->execute(); }
    /// Told as it starts and as it ends: from its start, what the back end holds may come back to the device,
    /// and so may what was deleted before its end. Now and then a save is under way as it starts, and another
    /// lands while it runs.
    void synchronise()
    {
        auto* manager = app::SyncronizeCloudManager::instance();
        m_keptBySynchronisation.emplace();
        connect(
            manager, &app::SyncronizeCloudManager::finished, this,
            [this](bool succeeded) {
                qInfo("soak: synchronisation %s", succeeded ? "succeeded" : "failed");
                m_isSynchronisationFailed = !succeeded;
                lookAtKeptRows();
                // A reading deleted while it ran may be back from the back end too.
                tell("synchronised");
            },
            Qt::SingleShotConnection);
        // Saves whose uploads are still under way make the synchronisation's batch one of several.
        const bool savesMeanwhile = pick(0, 2) > 0;
        // The first is sent at once, so that only the others are left for the batch. An edit waits for the
        // saves before it, as its editor does, and the patient waits for these once the synchronisation runs.
        if (savesMeanwhile) {
            if (pick(0, 1) == 0)
                edit();
            for (int saves = pick(2, 4); saves > 0; --saves)
                add();
        }
        tell("synchronisation");
        manager->execute();
        waitForSaves();
        // Edits that land while it runs, as those of another screen do, until it ends.
        if (savesMeanwhile)
            editWhileSynchronising(15);
    }

    /// The patient looks again at the readings saved as the synchronisation started and while it ran: sent
    /// with it or still to be sent, each must be as it was saved, whether it succeeded or not.
    void lookAtKeptRows()
    {
        // Asked for twice, a synchronisation runs once and ends for both.
        if (!m_keptBySynchronisation)
            return;
        const auto kept = *std::exchange(m_keptBySynchronisation, std::nullopt);
        for (auto row = kept.begin(); row != kept.end(); ++row) {
            std::shared_ptr<Glucose> reading;
            const QString error = sqlite::errorOf([&] {
                const auto rows = SQLiteManager::getEntitiesFromSQL(
                    Glucose::staticType(),
                    "select rowid, * from Glucose where rowid = " + QString::number(row.key()));
                if (rows->haveEntities())
                    reading = rows->as<Glucose>().first();
            });
            if (!error.isNull())
                continue;
            if (!reading)
                tell(QString("note the reading saved as %1 is gone after a full synchronisation")
                         .arg(row.value()));
            else if (valuesOf(*reading) != row.value().section(' ', 2))
                // Told with its key, since a change that reached the back end late may have brought it.
                tell(QString(
                         "resynchronised %1 the reading saved as %2 is %3 %4 %5 after a full synchronisation")
                         .arg(reading->id())
                         .arg(row.value(), reading->date(), reading->time(), valuesOf(*reading)));
        }
    }

    void editWhileSynchronising(int edits)
    {
        QTimer::singleShot(pick(50, 400), this, [this, edits] {
            if (edits == 0 || !app::SyncronizeCloudManager::instance()->isRunning())
                return;
            pick(0, 3) == 0 ? add() : edit();
            editWhileSynchronising(edits - 1);
        });
    }

    /// The rows of the device's readings, or those of them that match `which`, each told on a line that
    /// begins with `what` and the number.
    bool tellRows(const QString& what, int number, const QString& which = "1")
    {
        QStringList rows;
        const QString error = sqlite::errorOf([&] {
            const auto entities = SQLiteManager::getEntitiesFromSQL(
                                      Glucose::staticType(), "select rowid, * from Glucose where " + which)
                                      ->source();
            for (const auto& entity : entities) {
                const auto reading = framework::entityCast<Glucose>(entity);
                rows.append(QString("%1 %2 %3 %4").arg(what).arg(number).arg(reading->date(), reading->time())
                            + ' ' + valuesOf(*reading));
            }
        });
        for (const QString& row : std::as_const(rows))
            tell(row);
        return error.isNull();
    }

    /// Told with the readings that it is to hold, which a later restore must bring back.
    void backUp()
    {
        waitForSaves();
        const int number = ++m_attempts;
        tell(QString("backup %1").arg(number));
        if (!tellRows("held", number))
            return;
        tell(QString("backing up %1").arg(number));
        tellOutcome(number, app::BackupRestoreManager::backup());
    }

    /// Restores the seed's own backup, and tells first what it holds, which the readings are to become.
    void restore()
    {
        waitForSaves();
        const QString file = app::Documents::backupFile();
        if (!QFile::exists(file))
            return;
        QStringList held;
        const QString error = sqlite::errorOf([&] {
            sqlite::Connection backup(file, sqlite::Connection::Mode::ReadOnly);
            for (const auto& entity :
                 backup.entities(Glucose::staticType(), "select rowid, * from Glucose")) {
                const auto reading = framework::entityCast<Glucose>(entity);
                held.append(QString("%1 %2 %3").arg(reading->date(), reading->time(), valuesOf(*reading)));
            }
        });
        if (!error.isNull())
            return;
        // Mostly the patient sends what waits first, as the refusal asks, and again if some is left.
        for (int tries = pick(0, 3) > 0 ? 3 : 0; tries > 0 && unsentReadings() > 0; --tries) {
            QSignalSpy finished(app::AutoSyncCloudManager::instance(), &app::AutoSyncCloudManager::finished);
            app::AutoSyncCloudManager::instance()->execute();
            Q_UNUSED(finished.wait(10'000))
        }
        const int unsent = unsentReadings();
        if (unsent < 0)
            return;
        const int number = ++m_attempts;
        tell(QString("restore %1").arg(number));
        for (const QString& reading : std::as_const(held))
            tell(QString("held %1 %2").arg(number).arg(reading));
        tell(QString("restoring %1").arg(number));
        if (m_keptBySynchronisation)
            m_keptBySynchronisation->clear();
        const bool isRestored = app::BackupRestoreManager::restore();
        if (m_run.isInMmol)
            countInMmol();
        if (isRestored && unsent > 0)
            tell(QString("note a restore replaced %1 readings that were still to be sent").arg(unsent));
        // Those still to be sent go again with the backup's values; the back end keeps what it has of the
        // others.
        if (isRestored && tellRows("restored", number))
            tellRows("unsent", number, sqlite::SQLiteQueryHelper::PENDING);
        tellOutcome(number, isRestored);
    }
    /// Of the rows on the device, those that wait to be sent; -1 when they cannot be read.
    static int unsentReadings()
    {
        int unsent = -1;
        Q_UNUSED(sqlite::errorOf([&] {
            unsent =
                TestApplication::value("select count(*) from Glucose where mobileentitystate > 1").toInt();
        }))
        return unsent;
    }

    void mendDatabase() { Q_UNUSED(sqlite::errorOf(&TestApplication::mendDatabase)) }

    /// The next moment of the patient's day, by default thirteen minutes on, so that no reading is recent to
    /// another. No two moments share a minute, which is what tells readings apart.
    void advanceClock(int minutes = 13)
    {
        m_moment = m_moment.addSecs(minutes * MINUTE);
        Clock::set(m_moment);
    }

    void fill(Glucose& reading)
    {
        reading.setValue(glucose());
        reading.setCarbohydrates(tenths(0, 120));
        reading.setInsulineunits(tenths(0, 20));
        reading.setPostprandial(pick(0, 1));
        reading.setNotes(pick(0, 3) == 0 ? QString()
                                         : QString("soak %1 note %2").arg(m_run.seed).arg(pick(0, 999)));
    }

    /// Tells what the save of that number is to store, before it starts. A meter's record is told as it is
    /// put in the meter.
    int attempt(const Glucose& reading, const char* kind = "attempt", std::optional<double> units = {})
    {
        const int number = ++m_attempts;
        tell(QString("%1 %2 %3 %4 %5")
                 .arg(kind)
                 .arg(number)
                 .arg(reading.date(), reading.time(), valuesOf(reading, units)));
        return number;
    }

    static void tellOutcome(int number, bool isStored)
    {
        tell(QString(isStored ? "confirmed %1" : "failed %1").arg(number));
    }

    /// One of the readings on the device, or none.
    std::shared_ptr<Glucose> anyReading()
    {
        framework::EntityListPtr rows;
        const QString error = sqlite::errorOf([&] {
            rows = SQLiteManager::getEntitiesFromSQL(Glucose::staticType(),
                                                     "select rowid, * from Glucose order by rowid");
        });
        if (!error.isNull() || !rows->haveEntities())
            return nullptr;
        const auto readings = rows->as<Glucose>();
        return readings[pick(0, static_cast<int>(readings.size()) - 1)];
    }

    /// How many rows of the device share the reading's moment; 0 when they cannot be counted.
    static int sharingOf(const Glucose& reading)
    {
        int sharing = 0;
        Q_UNUSED(sqlite::errorOf([&] {
            sharing = TestApplication::value("select count(*) from Glucose where date = ? and time = ?",
                                             {reading.date(), reading.time()})
                          .toInt();
        }))
        return sharing;
    }

    void save(const std::shared_ptr<Glucose>& reading)
    {
        const int number = attempt(*reading);
        ++m_saving;
        app::RecordSaver::save(reading, this, [this, number, reading](bool isStored) {
            --m_saving;
            tellOutcome(number, isStored);
            if (isStored && m_keptBySynchronisation)
                m_keptBySynchronisation->insert(
                    reading->rowid(),
                    QString("%1 %2 %3").arg(reading->date(), reading->time(), valuesOf(*reading)));
        });
    }

    /// A save's editor closes once the row is written, and the patient opens what reads the row only then.
    void waitForSaves()
    {
        if (!QTest::qWaitFor([this] { return m_saving == 0; }, 15'000))
            tell("note a save did not end");
    }

    void add()
    {
        advanceClock();
        auto reading = std::make_shared<Glucose>();
        reading->markAsAdded();
        reading->setDateAS(m_moment.date());
        reading->setTimeAS(m_moment.time());
        fill(*reading);
        save(reading);
    }

    /// Now and then the patient mends the reading's date and time too, to a moment of its own.
    void edit()
    {
        // The editor opens on the row as the last one left it.
        waitForSaves();
        const auto reading = anyReading();
        if (!reading)
            return;
        // A moment that a second copy shares would not say which of them moved.
        if (pick(0, 3) == 0 && sharingOf(*reading) == 1) {
            tell(QString("move %1 %2 %3").arg(m_attempts + 1).arg(reading->date(), reading->time()));
            advanceClock();
            reading->setDateAS(m_moment.date());
            reading->setTimeAS(m_moment.time().addSecs(-MINUTE * pick(1, 12)));
        }
        fill(*reading);
        reading->markAsModified();
        save(reading);
    }

    /// The diary's deletion of a reading, which stays on the back end.
    void remove()
    {
        waitForSaves();
        const auto reading = anyReading();
        // A moment that a second copy shares would not say which of them went.
        if (!reading || sharingOf(*reading) != 1)
            return;
        // The wait popup comes a moment after a synchronisation is asked for, and the patient may be quicker.
        if (m_keptBySynchronisation)
            m_keptBySynchronisation->remove(reading->rowid());
        const int number = ++m_attempts;
        tell(QString("delete %1 %2 %3").arg(number).arg(reading->date(), reading->time()));
        reading->markAsDeleted();
        const bool isDeleted = SQLiteManager::saveEntity(reading).isNull();
        tellOutcome(number, isDeleted);
        // The diary that the patient goes back to must no longer list it.
        int listed = 0;
        if (isDeleted && sqlite::errorOf([&] {
                             listed = TestApplication::value("select count(*) from Glucose where rowid = ?",
                                                             {reading->rowid()})
                                          .toInt();
                         }).isNull()
            && listed > 0)
            tell("note the diary still lists the reading of " + reading->date() + ' ' + reading->time()
                 + ", whose deletion was confirmed");
    }

    /// The meal wizard's save, from its reading and its foods. Now and then the meal follows a reading of a
    /// few minutes before, which the wizard takes up as it is, unless a meal was recorded with it.
    void meal()
    {
        advanceClock(pick(0, 1) == 0 ? pick(1, 9) : 13);
        waitForSaves();
        auto* readings = new app::GlucoseManager(this);
        const QString error = sqlite::errorOf([&] { readings->loadFromLast10Minutes(); });
        const auto reading = framework::entityCast<Glucose>(readings->entity());
        if (!error.isNull() || !reading) {
            readings->deleteLater();
            return;
        }
        if (reading->isAdded()) {
            reading->setDateAS(m_moment.date());
            reading->setTimeAS(m_moment.time());
            reading->setValue(glucose());
            reading->setPostprandial(0);
        } else if (reading->carbohydrates() > 0) {
            tell("note the meal wizard took up the reading of " + reading->date() + ' ' + reading->time()
                 + ", which holds a meal already");
        }
        auto* wizard = new app::wizard::MealManager(this);
        wizard->setGlucoseManager(readings);
        wizard->setFoods(tenths(0, 150), tenths(0, 15));
        // The dose that the summary shows, which the save must store.
        const int number = attempt(*reading, "attempt", wizard->totalUnits());
        const auto isOver = std::make_shared<bool>(false);
        const auto end = [=](bool isStored) {
            tellOutcome(number, isStored);
            *isOver = true;
            wizard->deleteLater();
            readings->deleteLater();
        };
        connect(wizard, &app::wizard::MealManager::finished, this, [=] { end(true); });
        connect(wizard, &app::wizard::MealManager::savingChanged, this, [=] {
            if (!wizard->isSaving())
                end(false);
        });
        wizard->save();
        // The patient waits for the wizard, so that no edit of the reading comes between its read and its
        // save.
        if (!QTest::qWaitFor([&] { return *isOver; }, 15'000))
            tell("note the meal wizard's save did not end");
    }

    /// Puts readings of a later day into the other meter program's file, and imports them. Each of its rows
    /// is to become a reading, since none of the diary is of so late a day.
    void import()
    {
        const QDate day = m_moment.date().addDays(1 + ++m_imports);
        const QString file = app::Documents::meterFile();
        app::Documents::makeFolderOf(file);
        QList<std::shared_ptr<Glucose>> expected;
        const QString error = sqlite::errorOf([&] {
            sqlite::Connection meter(file);
            meter.execute("create table if not exists resultdata "
                          "(test_date, test_time, measurement_value, date, notes)");
            meter.execute("delete from resultdata");
            for (int count = pick(0, 4) == 0 ? 1 : pick(2, 4), index = 0; index < count; ++index) {
                const QDateTime taken = day.startOfDay().addSecs(3600 * (7 + 4 * index) + 60 * pick(0, 59));
                const double result = m_run.isInMmol ? tenths(2, 22) : pick(40, 400);
                const bool isAfterMeal = pick(0, 1) == 1;
                meter.execute("insert into resultdata values (?, ?, ?, null, ?)",
                              {taken.toMSecsSinceEpoch(), taken.time().toString("HH:mm"), result,
                               isAfterMeal ? "A" : "B"});
                // The other program's day is the one before its test's day in UTC.
                const auto& reading = expected.emplace_back(std::make_shared<Glucose>());
                reading->setDateAS(taken.toUTC().date().addDays(1));
                reading->setTimeAS(taken.time());
                reading->setValue(result);
                reading->setCarbohydrates(0);
                reading->setInsulineunits(0);
                reading->setPostprandial(isAfterMeal ? 1 : 0);
                reading->setNotes({});
            }
        });
        if (!error.isNull())
            return;
        QList<int> numbers;
        for (const auto& reading : std::as_const(expected))
            numbers.append(attempt(*reading));
        const int stored = app::ReadMeterManager::read();
        if (stored != 0 && stored != expected.size())
            tell(QString("note the import stored %1 of %2 readings").arg(stored).arg(expected.size()));
        for (const int number : std::as_const(numbers))
            tellOutcome(number, stored > 0);
    }

    /// The meter takes a few readings, minutes apart, and the application reads the meter, over a link that
    /// may fail. A read that ends with a new reading is told as taken: it has stored every record that the
    /// earlier ones did not take.
    void readMeter()
    {
        using Fault = platform::SimulatedMeter::Fault;
        // A read still under way would take records put in the meter meanwhile, or not.
        if (m_meterDriver)
            return;
        app::User::current()->setGlucosemeter(platform::SimulatedMeter::NAME);
        platform::SimulatedMeter& meter = m_device.bluetooth().meter;
        for (int count = pick(0, 3) == 0 ? 1 : pick(2, 4), index = 0; index < count; ++index) {
            advanceClock(index == 0 ? 13 : pick(1, 4));
            const int result = pick(40, 400);
            Glucose record;
            record.setDateAS(m_moment.date());
            record.setTimeAS(m_moment.time());
            record.setValue(app::User::current()->useMGDLUnit() ? result
                                                                : std::round(result / 18.0 * 10) / 10);
            record.setCarbohydrates(0);
            record.setInsulineunits(0);
            record.setPostprandial(0);
            record.setNotes({});
            const int number = attempt(record, "meter");
            if (!meter.addRecord(m_moment, result)) {
                tell("note the meter's file cannot be written");
                return;
            }
            tell(QString("put %1").arg(number));
        }
        static constexpr Fault faults[] = {Fault::None, Fault::None, Fault::None, Fault::Corrupt,
                                           Fault::Truncated};
        meter.fault = faults[pick(0, 4)];
        auto* driver = new app::LifeScanUltraMini(this);
        m_meterDriver = driver;
        connect(driver, &app::LifeScanUltraMini::getDataCompleted, this, [driver] {
            tell("taken");
            driver->deleteLater();
        });
        // A read that breaks off stores nothing; the driver goes once it has had its time.
        QTimer::singleShot(std::chrono::seconds(12), driver, [driver, &meter] {
            meter.fault = Fault::None;
            driver->deleteLater();
        });
        driver->loadData();
    }

    /// Makes every statement of a kind fail on the readings, on another table or on the parameter store, as a
    /// full disk would, until it is mended.
    void breakDatabase()
    {
        static const char* const statements[] = {"insert", "update", "update", "insert", "delete"};
        static const char* const tables[] = {"Glucose",     "Glucose",      "Glucose", "Glucose",
                                             "GlucoseRate", "InsulineRate", "User",    "parameters"};
        const char* const statement = statements[pick(0, 4)];
        const char* const table = tables[pick(0, 7)];
        const QString error = sqlite::errorOf([&] {
            if (table == std::string_view("parameters"))
                TestApplication::breakParameters(statement);
            else
                TestApplication::breakDatabase(statement, table);
        });
        // The same trigger twice is refused, which is as good.
        qInfo("soak: broke %s on %s %s", statement, table, qPrintable(error));
    }

    void closePopups()
    {
        while (mobileframework::Dialog* popup = mobileframework::PopUp::top()) {
            // A synchronisation under way keeps its wait popup, as the patient cannot close it.
            if (qobject_cast<mobileframework::WaitView*>(popup))
                break;
            popup->close();
        }
    }

    PatientRun m_run;
    platform::SimulatedDevice& m_device;
    std::mt19937 m_random;
    QDateTime m_moment;
    int m_attempts = 0;
    int m_imports = 0;
    QPointer<app::LifeScanUltraMini> m_meterDriver;
    bool m_isSynchronisationFailed = false;
    /// Saves whose rows are still to be written.
    int m_saving = 0;
    /// While a full synchronisation runs, the rows saved since it started, each as it was saved last.
    std::optional<QMap<qint64, QString>> m_keptBySynchronisation;
};

/// In the stored settings too, so that a backup keeps it.
void countInMmol()
{
    app::User::current()->setUnit(1);
    Q_UNUSED(sqlite::errorOf([] { SQLiteManager::executeSQLStatement("update User set unit = 1"); }))
}

bool isSignedIn()
{
    return app::Halvena::instance() && app::Halvena::instance()->currentState() != app::Halvena::STATE_LOGIN
           && app::Halvena::instance()->isActive() && app::FoodManager::getInstance()->entities();
}

bool signIn(testsupport::TestWindow& window)
{
    window.waitFor([&] { return isSignedIn() || window.find("txtUsername"); }, "the login or the menus");
    if (!isSignedIn()) {
        window.enter("txtUsername", testsupport::TestGateway::USER_NAME);
        window.enter("txtPassword", testsupport::TestGateway::PASSWORD);
        if (!window.property("rememberData", "checked").toBool())
            window.tap("rememberData");
        window.tap("login");
    }
    return window.waitFor(isSignedIn, "the menus");
}

/// One clean upload of what is pending, then every row of the device.
void finish()
{
    tell("database " + sqlite::Connection::fileOf(app::Const::DATABASE));
    tell("backup " + app::Documents::backupFile());
    QSignalSpy finished(app::AutoSyncCloudManager::instance(), &app::AutoSyncCloudManager::finished);
    app::AutoSyncCloudManager::instance()->execute();
    if (!finished.wait(60'000))
        tell("note the upload did not end");
    const QString error = sqlite::errorOf([] {
        tell("pending "
             + TestApplication::value("select count(*) from Glucose where mobileentitystate > 1").toString());
        const auto rows = SQLiteManager::getEntitiesFromSQL(Glucose::staticType(),
                                                            "select rowid, * from Glucose order by rowid");
        for (const auto& reading : rows->as<Glucose>())
            tell(QString("reading %1 %2 %3 %4 %5")
                     .arg(reading->date(), reading->time())
                     .arg(reading->mobileentitystate())
                     .arg(reading->id())
                     .arg(valuesOf(*reading)));
    });
    if (!error.isNull())
        tell("note the readings could not be read: " + error);
}

} // namespace

int runPatient(const PatientRun& run)
{
    testsupport::TestWindow::prepare();
    testsupport::TestDevice device({.dataDir = run.dataFolder, .configFile = run.configFile});
    // A full disk of an earlier run has room again, as do the readings' tables, whose breaks end with their
    // connection.
    TestApplication::mendParameters();
    auto main = std::make_unique<app::Main>();
    testsupport::TestWindow window(*main);
    if (!window.waitFor([&] { return framework::XMLLoader::getXML() || window.hasPopup(); }, "the start-up")
        || !signIn(window)) {
        tell("note the patient could not sign in");
        return EXIT_FAILURE;
    }
    if (run.isInMmol)
        countInMmol();
    // Now and then the back end is given a second, so that held answers time out and the patient goes on.
    if (run.requestTimeout > 0)
        framework::RemoteService::shared().requestTimeout = run.requestTimeout;
    tell("ready");
    if (run.isFinal) {
        finish();
    } else {
        Day day(run, *device);
        day.play(window);
    }
    tell("end");
    window.settle();
    return EXIT_SUCCESS;
}

} // namespace soak

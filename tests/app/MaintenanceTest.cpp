/*
 * Works the tiles of the maintenance screen (backup, restore, synchronisation, export and meter
 * import) and compares the device's database, the files in the documents folder and the gateway's
 * tables. The tests share the Maintenance fixture, which is signed in and at that screen when it
 * is built. Readings move through mobileentitystate: 2 is new and unsent, 3 is sent and changed
 * since, 1 is uploaded and 0 is left by a full synchronisation. A restore is refused while
 * readings wait, so tests upload what is pending before they restore. Much of the code is about a
 * restored reading finding its own row at the back end again, neither doubled nor written over
 * another one.
 */
#include "app/framework/RecordSaver.h"
#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "app/view/databasemaintenance/AutoSyncCloudManager.h"
#include "app/view/databasemaintenance/BackupRestoreManager.h"
#include "app/view/databasemaintenance/DatabaseMaintenanceView.h"
#include "app/view/glucose/GlucoseEditView.h"
#include "app/view/unansweredalert/UnansweredAlertManager.h"
#include "app/view/user/food/FoodManager.h"
#include "app/view/user/glucoserate/GlucoseRateManager.h"
#include "app/view/user/insulinerate/InsulineRateManager.h"
#include "mobileframework/view/WaitView.h"
#include "platform/Clock.h"
#include "sqlite/Connection.h"
#include "sqlite/SQLiteManager.h"
#include "support/TestApplication.h"

#include <QSignalSpy>
#include <QTest>

#include <sys/resource.h>

#include <csignal>

using namespace app;
using platform::DeviceProfile;
using sqlite::Connection;
using testsupport::TestApplication;
using testsupport::TestGateway;

namespace {

constexpr char BACKUP[] = "Pelmora/Pelmora.db";
constexpr char EXPORT[] = "Pelmora/Pelmora.csv";
constexpr char METER[] = "Pelmora/Bayer.db";

/// The application, signed in and at the maintenance screen.
struct Maintenance : TestApplication {
    // The base is complete before the body runs, so logging in and opening the screen here is in
    // order. The profile picks the system, screen and kind of device.
    explicit Maintenance(const DeviceProfile& profile = {})
        : TestApplication(profile)
    {
        logIn();
        open("databaseMaintenance");
    }

    /// Taps the tile and gives its message.
    QString run(const QString& tile)
    {
        (*this)->tap(tile);
        return (*this)->takeMessage();
    }
    bool backsUp() { return run("backup") == qtTrId("databasemaintenance.backup.result.successful"); }
    bool restores() { return run("restore") == qtTrId("databasemaintenance.restore.result.successful"); }

    QString document(const QString& name) { return device->documentsFolder().filePath(name); }
    // Runs the script on a database in the documents folder, making the folder and the file if
    // they are missing. The script is split at each semicolon, so none may stand inside a
    // statement; a trigger has to be created through a Connection directly.
    void editDocument(const QString& name, const QString& script)
    {
        QDir().mkpath(QFileInfo(document(name)).path());
        Connection database(document(name));
        for (const QString& statement : script.split(';'))
            database.execute(statement);
    }
    // The gateway's readings as whole numbers in ascending order. The cast cuts off decimals, so
    // 5.6 reads as 5.
    QString remote()
    {
        return gateway
            .value("select group_concat(cast(value as int), ' ') from (select * from glucose order by value)")
            .toString();
    }
};

/// A reading that waits to be sent, or one that the back end already has, as far as the device knows.
void add(double value, int state = 2)
{
    // Key 0 means that the back end has given none yet. The readings share one date and time, so
    // nothing but the value tells them apart, which is what makes finding the right row at the
    // back end hard.
    TestApplication::rows("insert into Glucose (mobileentitystate, id, userid, date, time, value) "
                          "values (?, 0, ?, '2024-05-03', '08:00', ?)",
                          {state, TestGateway::PATIENT_ID, value});
}

// Lists the rows without sorting them. Another column expression can be passed to see states or
// dates as well.
QString local(const QString& column = "cast(value as int)")
{
    return TestApplication::value("select group_concat(" + column + ", ' ') from Glucose").toString();
}

// Fires the upload timer and waits for the end of the run. True means that the run has ended, not
// that each reading went: a run with a fault at the gateway returns true as well. The spy has to
// exist before the timer fires, or a quick finish would be missed.
bool uploadPending()
{
    QSignalSpy finished(AutoSyncCloudManager::instance(), &AutoSyncCloudManager::finished);
    TestApplication::fireTimer("syncTimer");
    return finished.wait(20'000);
}

// A file that is missing or cannot be opened gives the same empty result as an empty file.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content, since opening with WriteOnly alone truncates the file.
void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

/// No file of this process grows beyond the size, as on a disk that is all but full.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the application can handle.
    explicit FileSizeLimit(rlim_t size)
        : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_earlier);
        rlimit limit = m_earlier;
        // Lowers the soft limit and leaves the hard one, so that the destructor may raise it again
        // without special rights.
        limit.rlim_cur = size;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back first and the signal second. The other way round, a write in between
    // could still meet the limit with the deadly default in place.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_earlier);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would put the limit and the signal back a second time, possibly in the middle of
    // another object's life.
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    rlimit m_earlier{};
    void (*m_signal)(int);
};

} // namespace

class MaintenanceTest : public QObject {
    Q_OBJECT

private slots:
    void aRestoreBringsBackTheLastBackupAndItsLists_data()
    {
        QTest::addColumn<DeviceProfile::System>("system");
        QTest::addColumn<QString>("file");
        QTest::newRow("android") << DeviceProfile::System::Android << BACKUP;
        QTest::newRow("ios") << DeviceProfile::System::Ios << "Pelmora.db";
    }

    // Makes two backups, changes and deletes data, and expects the state of the second backup, not
    // only in the tables but in the lists that the managers hold in memory.
    void aRestoreBringsBackTheLastBackupAndItsLists()
    {
        QFETCH(DeviceProfile::System, system);
        QFETCH(QString, file);
        Maintenance app({.system = system});
        add(1);
        QVERIFY(app.backsUp());
        add(2);
        app.rows("update GlucoseRate set color = 5");
        app.rows("update User set choinsulinratio = 17");
        app.rows("insert into InsulineRate (min, max, units) values (0, 500, 3)");
        app.rows("insert into Food (name) values ('Quince')");
        app.rows("insert into UnansweredAlert (alertid) values (11)");
        // The restore is followed by the back end's list of the questions that still wait.
        app.gateway.execute("insert into unansweredalert (userid, alertid) values (7, 11)");
        QVERIFY(app.backsUp());
        // The second backup has replaced the first and left no temporary file beside it.
        QCOMPARE(QFileInfo(app.document(file)).dir().entryList(QDir::Files), QStringList{"Pelmora.db"});

        add(3);
        // Sends the waiting readings, as a restore would otherwise be put off. Reading 3 came
        // after the backup and is gone from the device after the restore.
        QVERIFY(uploadPending());
        for (const char* table : {"GlucoseRate", "InsulineRate", "Food", "UnansweredAlert"})
            app.rows(QString("delete from ") + table);
        QVERIFY(app.restores());
        QCOMPARE(local(), "1 2");
        QCOMPARE(User::current()->choinsulinratio(), 17);
        // The managers reload in their own time, hence the repeated tries. For a glucose value of
        // 100 they have to give the colour and the units that the backup holds.
        QTRY_COMPARE(GlucoseRateManager::getColor(100), 5);
        QTRY_COMPARE(InsulineRateManager::getDefaultInsulineUnits(100), 3);
        QTRY_COMPARE(FoodManager::getInstance()->entities()->length(), 1);
        QTRY_COMPARE(UnansweredAlertManager::getInstance()->entities()->length(), 1);
        // One download belongs to the login and one to the restore. The length is compared again
        // afterwards, because the downloaded list takes the place of the restored one.
        QTRY_COMPARE(app.gateway.count("GetDynamicEntities", "unansweredalert"), 2);
        QTRY_COMPARE(UnansweredAlertManager::getInstance()->entities()->length(), 1);

        // A new reading and a restart show that the restored database is the one that is written
        // to and opened again.
        add(4);
        app.restart();
        app.waitForMenus();
        QCOMPARE(local(), "1 2 4");
    }

    void aFailedBackupLeavesTheEarlierOne()
    {
        Maintenance app;
        QVERIFY(app.backsUp());
        const QByteArray earlier = contentOf(app.document(BACKUP));
        add(1);
        // A folder of this name stands in the way of the partial file, so the backup fails before
        // the finished file is touched.
        QVERIFY(QDir().mkdir(app.document(BACKUP) + ".part"));
        QCOMPARE(app.run("backup"), qtTrId("databasemaintenance.backup.result.error"));
        QCOMPARE(contentOf(app.document(BACKUP)), earlier);
    }

    // Damages a good backup in one way after another and expects each to be refused with the diary
    // unchanged. Reading 1 is unsent all the while, yet the message is the error and not the one
    // about pending readings, so the file is judged first.
    void onlyASoundBackupOfThisPatientIsRestored()
    {
        Maintenance app;
        QVERIFY(app.backsUp());
        add(1);
        const QString file = app.document(BACKUP);
        const QByteArray sound = contentOf(file);
        // Removes the backup so that the script starts from an empty database instead of adding to
        // a good one.
        const auto makeForeign = [&](const char* script) {
            QFile::remove(file);
            app.editDocument(BACKUP, script);
        };
        // The readings' table with its rows, made again from a changed definition.
        const auto redefineReadings = [&](const QString& from, const QString& to) {
            QString definition = Connection(file)
                                     .execute("select sql from sqlite_master where name = 'Glucose'")
                                     .first()["sql"]
                                     .toString();
            const qsizetype at = definition.lastIndexOf(from);
            QVERIFY(at > 0);
            app.editDocument(BACKUP, "alter table Glucose rename to Made; "
                                         + definition.replace(at, from.size(), to)
                                         + "; insert into Glucose select * from Made; drop table Made");
        };
        // The first entries spoil the file itself, the later ones leave a readable database with a
        // different schema or owner. "A page wiped" zeroes bytes 8192 to 12287 and leaves the
        // length and the header as they were.
        const std::pair<const char*, std::function<void()>> damages[] = {
            {"missing", [&] { QFile::remove(file); }},
            {"empty", [&] { write(file, {}); }},
            {"text", [&] { write(file, QByteArray(8192, 'x')); }},
            {"a page short", [&] { write(file, sound.chopped(4096)); }},
            {"a byte short", [&] { write(file, sound.chopped(1)); }},
            {"a page wiped",
             [&] { write(file, QByteArray(sound).replace(8192, 4096, QByteArray(4096, 0))); }},
            {"other tables", [&] { makeForeign("create table song (title)"); }},
            {"other columns", [&] { makeForeign("create table user (id); create table glucose (value)"); }},
            {"a trigger",
             [&] {
                 // Executed directly because the trigger's body contains semicolons, at which
                 // editDocument() would cut it. Restored, such a trigger would leave just the
                 // newest reading after each insert.
                 Connection(file).execute("create trigger wipe after insert on Glucose begin "
                                          "delete from Glucose where rowid <> new.rowid; end");
             }},
            {"a view in a table's place",
             [&] {
                 // The view has the table's name and columns, so a check by column names alone
                 // would pass it.
                 app.editDocument(BACKUP, "alter table Glucose rename to Readings; "
                                          "create view Glucose as select * from Readings");
             }},
            {"a view beside the tables", [&] { app.editDocument(BACKUP, "create view Recent as select 1"); }},
            {"values as text",
             [&] {
                 // The column comes back under its old name, and only its declared type differs.
                 app.editDocument(BACKUP, "alter table Glucose drop column value; "
                                          "alter table Glucose add column value text");
             }},
            {"a column that takes no null",
             [&] {
                 // With this column a later reading saved with null notes would be rejected.
                 app.editDocument(BACKUP, "alter table Glucose drop column notes; "
                                          "alter table Glucose add column notes text not null default ''");
             }},
            {"a column more", [&] { app.editDocument(BACKUP, "alter table Glucose add column mood text"); }},
            {"a moment that replaces on conflict",
             [&] { redefineReadings(")", ", unique (date, time) on conflict replace)"); }},
            {"a check", [&] { redefineReadings("value real", "value real check (value < 600)"); }},
            {"a default", [&] { redefineReadings("value real", "value real default 100"); }},
            {"a unique index",
             [&] { app.editDocument(BACKUP, "create unique index IX_moment on Glucose (date, time)"); }},
            {"an index made unique",
             [&] {
                 // The index keeps its name and column and differs in being unique. Restored, it
                 // would allow no two readings in the same state, so a second unsent one could not
                 // be saved.
                 app.editDocument(BACKUP, "drop index IX_Glucose_mobileentitystate; create unique index "
                                          "IX_Glucose_mobileentitystate on Glucose (mobileentitystate)");
             }},
            {"another patient", [&] { app.editDocument(BACKUP, "update User set id = id + 1"); }},
        };
        for (const auto& [name, damage] : damages) {
            // Each round starts from the sound content again, so the damages do not add up.
            write(file, sound);
            damage();
            QVERIFY2(app.run("restore") == qtTrId("databasemaintenance.restore.result.error"), name);
            QVERIFY2(local() == "1", name);
        }
        // A refused restore leaves no working copy beside the database in the storage folder.
        QCOMPARE(app.device->storageFolder().entryList({"Pelmora*"}), QStringList{"Pelmora.db"});
        // Despite all the refused restores the reading is still there to be sent, and it goes
        // once.
        QVERIFY(uploadPending());
        QCOMPARE(app.remote(), "1");
    }

    // Changes to the backup that must not prevent a restore: a missing table or column, a column
    // moved to the end by dropping and adding it, and a user row with another password, none or no
    // table at all.
    void aRestoreUpgradesTheBackupAndKeepsThePatientSignedIn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("older") << "drop table Injection; alter table User drop column usekeyboard";
        QTest::newRow("upgraded by an earlier start")
            << "alter table User drop column usekeyboard; alter table User add column usekeyboard integer";
        QTest::newRow("earlier password") << "update User set password = 'forgotten'";
        // What a password that another device has protected opens to.
        QTest::newRow("other device") << "update User set password = null";
        QTest::newRow("nobody") << "drop table User";
    }

    void aRestoreUpgradesTheBackupAndKeepsThePatientSignedIn()
    {
        QFETCH(QString, change);
        Maintenance app;
        add(1);
        QVERIFY(app.backsUp());
        QVERIFY(uploadPending());
        app.editDocument(BACKUP, change);
        QVERIFY(app.restores());
        // Works as a check of the schema: the query fails if the table or the column is missing.
        // "usekeyboard or 1" is 1 even for null, so the count is the number of users, and 0
        // injections plus 1 user give 1.
        QCOMPARE(app.value("select (select count(*) from Injection) + count(usekeyboard or 1) from User"), 1);
        QVERIFY(uploadPending());
        QCOMPARE(app.remote(), "1");

        // Without the back end the restart depends on the credentials stored on the device, so
        // those in use before the restore must have outlived the ones in the backup.
        app.gateway.stop();
        app.restart();
        app.waitForMenus();
    }

    // The backup holds no questions and the device has 11 and 12. Only the back end can supply 12
    // alone, so the final list proves that it was asked after the restore.
    void aRestoreIsFollowedByTheQuestionsThatStillWait()
    {
        Maintenance app;
        QVERIFY(app.backsUp());
        app.gateway.execute("insert into unansweredalert (userid, alertid) values (7, 11), (7, 12)");
        app.gateway.execute(
            "insert into alert (userid, id, date, time, question) values"
            "(7, 11, '2030-03-10', '13:00', 'Insulin?'), (7, 12, '2030-03-10', '13:00', 'Feet?')");
        // The login run by the timer brings the two new questions to the device.
        app.fireTimer("reloginTimer");
        QTRY_COMPARE(app.value("select count(*) from UnansweredAlert"), 2);
        QTRY_COMPARE(UnansweredAlertManager::getInstance()->totalUnansweredAlerts(), 2);

        // Answered on another device, 11 no longer waits; the backup knows of neither.
        app.gateway.execute("delete from unansweredalert where alertid = 11");
        QVERIFY(app.restores());
        QTRY_COMPARE(app.value("select group_concat(alertid) from UnansweredAlert"), "12");
        QTRY_COMPARE(UnansweredAlertManager::getInstance()->totalUnansweredAlerts(), 1);
    }

    void readingsThatWereSentSinceTheBackupAreNotSentAgain_data()
    {
        QTest::addColumn<bool>("fully");
        QTest::newRow("automatic upload") << false;
        QTest::newRow("full synchronisation") << true;
    }

    // Two of the three readings are equal down to the moment. The restored copies of those already
    // sent have to be matched one to one with their rows at the back end, and the third has to go
    // as new.
    void readingsThatWereSentSinceTheBackupAreNotSentAgain()
    {
        QFETCH(bool, fully);
        Maintenance app;
        for (const int value : {1, 2, 2})
            add(value);
        QVERIFY(app.backsUp());
        // One of the three calls fails, so two readings arrive and one keeps state 2.
        app.gateway.once("SaveEntity").fault();
        QVERIFY(uploadPending());
        QCOMPARE(app.gateway.value("select count(*) from glucose"), 2);
        // Deleted before it went, it is back with the backup and new to the back end.
        app.rows("delete from Glucose where mobileentitystate = 2");

        QVERIFY(app.restores());
        QVERIFY(fully ? app.synchronise() : uploadPending());
        QCOMPARE(app.remote(), "1 2 2");
        // Three different positive keys mean that the equal readings did not end up sharing one
        // row.
        QCOMPARE(app.value("select count(distinct id) from Glucose where id > 0 and mobileentitystate < 2"),
                 3);
    }

    // The key at the backup is either 0, for a reading never sent, or -5, for one whose answer had
    // not come yet. Both count as new to the back end.
    void aReadingSentAndChangedSinceTheBackupGoesAsAChangeOfIt_data()
    {
        QTest::addColumn<bool>("fully");
        QTest::addColumn<int>("keyAtBackup");
        QTest::newRow("new, automatic upload") << false << 0;
        QTest::newRow("new, full synchronisation") << true << 0;
        QTest::newRow("answer still to come, automatic upload") << false << -5;
        QTest::newRow("answer still to come, full synchronisation") << true << -5;
    }

    // The reading is backed up as 120, sent, changed to 150 and sent again. After the restore 120
    // has to replace the 150; a second row would make the gateway read "120 150".
    void aReadingSentAndChangedSinceTheBackupGoesAsAChangeOfIt()
    {
        QFETCH(bool, fully);
        QFETCH(int, keyAtBackup);
        Maintenance app;
        add(120);
        app.rows("update Glucose set id = ?", {keyAtBackup});
        QVERIFY(app.backsUp());
        app.rows("update Glucose set id = 0");
        QVERIFY(uploadPending());
        app.rows("update Glucose set value = 150, mobileentitystate = 3");
        QVERIFY(uploadPending());
        QCOMPARE(app.remote(), "150");

        // The backup's reading, new to the back end when it was made, is the same reading of the same moment.
        QVERIFY(app.restores());
        QVERIFY(fully ? app.synchronise() : uploadPending());
        QCOMPARE(app.remote(), "120");
        // The two ways of sending leave different states: 0 after the full synchronisation and 1
        // after the upload.
        QCOMPARE(local("cast(value as int) || ' ' || mobileentitystate"), fully ? "120 0" : "120 1");
    }

    // "70 150" means that the restored 150 has found its own row and overwritten the 90 there. In
    // the rows with three values the 150 has to leave a 90 or 140 alone: as a new reading, or, at
    // the repeated hour, by taking the row that has become 160.
    void aRestoredReadingTakesOnlyTheKeyOfItsOwnRow_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("remoteAfter");
        QTest::newRow("this diary") << QString("this diary") << QString("70 150");
        QTest::newRow("this diary, synchronised since") << QString("synchronised") << QString("70 150");
        QTest::newRow("this diary, started again since") << QString("restarted") << QString("70 150");
        QTest::newRow("this diary, another reading deleted") << QString("other deleted") << QString("70 150");
        QTest::newRow("another device's diary") << QString("another device") << QString("70 90 150");
        QTest::newRow("a backup without identity") << QString("no identity") << QString("70 90 150");
        QTest::newRow("the repeated hour") << QString("repeated hour") << QString("70 90 150");
        QTest::newRow("deleted and typed again") << QString("typed again") << QString("70 140 150");
    }

    /// A reading that was new at the backup, 150 at 08:00, was sent and then changed to 90, or deleted and
    /// another typed in its place.
    void aRestoredReadingTakesOnlyTheKeyOfItsOwnRow()
    {
        QFETCH(QString, road);
        Maintenance app;
        const auto type = [](double value, const QString& time) {
            TestApplication::rows("insert into Glucose (mobileentitystate, id, userid, date, time, value) "
                                  "values (2, 0, ?, '2024-05-03', ?, ?)",
                                  {TestGateway::PATIENT_ID, time, value});
        };
        // A row removed before the backup leaves a gap in the row ids, which the copy must keep.
        type(60, "07:00");
        // In the empty table 60, 70 and 150 get the row ids 1, 2 and 3. A copy that closed the gap
        // left by 60 would give 150 the id 2, which is that of 70 on the device.
        type(70, "07:30");
        app.rows("delete from Glucose where value = 60");
        type(150, "08:00");
        QVERIFY(app.backsUp());
        QVERIFY(uploadPending());
        QCOMPARE(app.remote(), "70 150");

        // As the diary deletes a reading.
        const auto remove = [](int value) {
            // Marks the reading and saves it, so that the next upload carries the deletion to the
            // back end. The entity is read with its rowid, and an empty text from saveEntity()
            // means success.
            const auto reading = sqlite::SQLiteManager::getSingleEntity<Glucose>(
                QString("select rowid, * from main.Glucose where value = %1").arg(value));
            QVERIFY(reading->markAsDeleted());
            QCOMPARE(sqlite::SQLiteManager::saveEntity(reading), QString());
        };
        if (road == "other deleted")
            remove(70);
        // Here 140 takes the place of the deleted 150 at the same time of day. A match by date and
        // time alone would overwrite it.
        if (road == "typed again") {
            remove(150);
            type(140, "08:00");
        } else {
            if (road == "repeated hour")
                type(90, "08:00");
            // State 3 sends the new value as a change of the existing row. At the repeated hour it
            // is 160, to differ from the 90 that has just been added at the same time.
            app.rows("update Glucose set value = ?, mobileentitystate = 3 where value = 150",
                     {road == "repeated hour" ? 160 : 90});
        }
        QVERIFY(uploadPending());
        if (road == "synchronised")
            QVERIFY(app.synchronise());
        if (road == "restarted") {
            // The restart ends at the menus, so the maintenance screen has to be opened again for
            // the restore tile.
            app.restart();
            app.waitForMenus();
            app.open("databaseMaintenance");
        }
        // The database's user_version carries the identity of the diary. Another number stands for
        // another device's diary and 0 for a backup without identity, and in both cases the 150
        // goes as a new reading.
        if (road == "another device")
            app.editDocument(BACKUP, "pragma user_version = 1");
        if (road == "no identity")
            app.editDocument(BACKUP, "pragma user_version = 0");

        QVERIFY(app.restores());
        QVERIFY(uploadPending());
        QTEST(app.remote(), "remoteAfter");
        QCOMPARE(app.value("select count(*) from Glucose where mobileentitystate > 1"), 0);
    }

    // Checks that neither a save already under way nor an open edit form can write a row of the
    // replaced database into the restored one.
    void nothingOfTheOldFileIsSavedIntoTheRestoredOne()
    {
        Maintenance app({.kind = DeviceProfile::Kind::Tablet});
        add(1, 1);
        QVERIFY(app.backsUp());
        app.rows("delete from Glucose");
        add(2, 1);
        // Moves the reading to today so that the diary's list shows it and its row can be tapped.
        app.rows("update Glucose set date = ?", {platform::Clock::today().toString(Qt::ISODate)});
        app.open("glucose");
        app->tap("readings/row");
        app->tap("edit");
        QVERIFY(app->waitForView<GlucoseEditView>());
        app.open("databaseMaintenance");

        // A save that still waits for the SIM slot, of a row whose id is the first reading's in the backup.
        const auto reading = sqlite::SQLiteManager::getSingleEntity<Glucose>();
        reading->setValue(3);
        // Empty until the callback has run, which lets the check below tell "not yet answered"
        // from "answered with false".
        std::optional<bool> isStored;
        RecordSaver::save(reading, this, [&](bool stored) { isStored = stored; });
        QVERIFY(BackupRestoreManager::restore());
        QTRY_COMPARE(isStored, false);
        // The message of the refused save comes first; the next takeMessage() clears the one that
        // follows.
        QCOMPARE(app->takeMessage(), qtTrId("recordsaver.recordgone"));
        app->takeMessage();
        QCOMPARE(local(), "1");
        QCOMPARE(app->property("rightPane", "length"), 2);
        QVERIFY(app->waitForView<DatabaseMaintenanceView>());

        // The second restore happens with the diary on top instead of the maintenance screen, and
        // then a single view is left in the right pane.
        app.open("glucose");
        QVERIFY(BackupRestoreManager::restore());
        QCOMPARE(app->property("rightPane", "length"), 1);
    }

    void aRestoreWaitsUntilTheReadingsAreSent()
    {
        Maintenance app;
        add(1);
        QVERIFY(uploadPending());
        QVERIFY(app.backsUp());
        add(2);
        add(3);
        // The changed reading counts as pending like the two new ones, which makes the 3 in the
        // message.
        app.rows("update Glucose set value = 4, mobileentitystate = 3 where value = 1");
        QCOMPARE(app.run("restore"),
                 qtTrId("databasemaintenance.restore.result.pending").replace("{0}", "3"));
        QCOMPARE(local(), "4 2 3");
        QVERIFY(QFile::exists(app.document(BACKUP)));

        QVERIFY(uploadPending());
        QCOMPARE(app.remote(), "2 3 4");
        QVERIFY(app.restores());
        QCOMPARE(local(), "1");
    }

    // The gateway holds the answer so that the synchronisation stays under way. The tile is
    // disabled meanwhile, and a direct call of restore() is refused too.
    void theTilesWaitForASynchronisation()
    {
        Maintenance app;
        QVERIFY(app.backsUp());
        add(1);
        app.gateway.once("SaveEntities", "Glucose").holdAfterStoring();
        app->tap("synchronize");
        QVERIFY(!app->item("restore")->isEnabled());
        QTRY_COMPARE(app.gateway.heldCount(), 1);
        QVERIFY(!BackupRestoreManager::restore());
        app->takeMessage();
        app.gateway.release();
        QTRY_VERIFY(app->item("restore")->isEnabled());
        QCOMPARE(app.remote(), "1");
        QCOMPARE(local(), "1");
    }

    void everyTileIsWithinReachOnASmallPhoneOnItsSide()
    {
        // There the export tile's centre falls on the window's bottom edge.
        Maintenance app({.dpi = 120, .landscape = true});
        QCOMPARE(app.run("csv"), qtTrId("exportmanager.writefile.successful"));
        QQuickItem* usb = app->item("usb");
        // Makes sure that the tile really starts out partly below the window; otherwise the swipe
        // would prove nothing.
        QVERIFY(app->rectOf(usb).bottom() > app->window()->height());
        // The patient's own swipe brings the last tile whole into the window.
        const int middle = app->window()->width() / 2;
        app->drag(QPoint(middle, app->window()->height() - 10), QPoint(middle, 60));
        QTRY_VERIFY(app->rectOf(usb).bottom() <= app->window()->height());
        QVERIFY(app->rectOf(usb).top() >= app->rectOf(app->item("csv")).bottom());
        QVERIFY(!app.run("usb").isEmpty());
    }

    void anExportHoldsEveryReadingAsOneRecord()
    {
        Maintenance app;
        QByteArray expected =
            "Glucose readings\r\nDate;Time;;Glucose (mg/dl);Carbohydrates (g);Insulin units;Notes\r\n";
        // Tapped directly instead of through run(), because the wait view has to be seen before
        // the message is taken. With no readings the file has just the title and the headings.
        app->tap("csv");
        QVERIFY(app->waitForPopup<mobileframework::WaitView>());
        QCOMPARE(app->takeMessage(), qtTrId("exportmanager.writefile.successful"));
        QCOMPARE(contentOf(app.document(EXPORT)), expected);

        app.rows("insert into Glucose (date, time, postprandial, value, carbohydrates, insulineunits, notes) "
                 "values ('2024-05-07', '08:30:15', 1, 5.6, 45, 2.25, ?), (null, null, 2, 120, 0, 0, null), "
                 "('2024-05-01', '8:30', 0, 99, 0, 0, 'a;b'), ('2024-05-02', '09:00', 0, 98, 0, 0, ?)",
                 {"pa\u0303o ’€Ÿ 😀", "a \"b\"\nc"});
        // The records keep the order of the table, not of the dates. Seconds are cut off, decimals
        // get a comma, and nulls become empty fields. Text is written in Windows-1252: "a" with a
        // combining tilde becomes the single byte E3, and the emoji, which has no place there, one
        // question mark. A field with a semicolon, quote or line break is quoted and its inner
        // quotes are doubled.
        expected += "2024-05-07;08:30;After the meal;5,6;45;2,25;p\xE3o \x92\x80\x9F ?\r\n"
                    ";;Before the meal;120;0;0;\r\n"
                    "2024-05-01;8:30;Before the meal;99;0;0;\"a;b\"\r\n"
                    "2024-05-02;09:00;Before the meal;98;0;0;\"a \"\"b\"\"\nc\"\r\n";
        app.run("csv");
        QCOMPARE(contentOf(app.document(EXPORT)), expected);

        User::current()->setUnit(1);
        app.run("csv");
        // The unit changes the heading and leaves the values alone. replace() alters expected
        // itself, so the comparison after the failed export uses the new heading too.
        QCOMPARE(contentOf(app.document(EXPORT)), expected.replace("Glucose (mg/dl)", "Glucose (mmol/l)"));

        // Takes the table away so that reading fails; the file of the last export has to stay as
        // it was.
        app.rows("alter table Glucose rename to Elsewhere");
        app->tap("csv");
        QVERIFY(app->takeError().contains("no such table"));
        QCOMPARE(contentOf(app.document(EXPORT)), expected);

        app.rows("alter table Elsewhere rename to Glucose");
        QVERIFY(QFile::remove(app.document(EXPORT)) && QDir().mkdir(app.document(EXPORT)));
        QCOMPARE(app.run("csv"), qtTrId("exportmanager.writefile.fault"));
        QVERIFY(!app->hasPopup());
    }

    void anExportCutShortLeavesTheEarlierFile()
    {
        Maintenance app;
        const QString written = qtTrId("exportmanager.writefile.successful");
        QCOMPARE(app.run("csv"), written);
        const QByteArray earlier = contentOf(app.document(EXPORT));
        // A thousand records of over 20 bytes each are well past the 8192 bytes allowed below, so
        // the export is cut off in the middle.
        app.rows(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 1000) "
            "insert into Glucose (mobileentitystate, date, time, value) select 1, '2024-05-03', '08:00', i "
            "from n");
        {
            // The limit lasts until the end of this block, so the export after it can be written
            // in full.
            const FileSizeLimit nearlyFull(8192);
            QCOMPARE(app.run("csv"), qtTrId("exportmanager.writefile.fault"));
        }
        QCOMPARE(contentOf(app.document(EXPORT)), earlier);
        QCOMPARE(QDir(app.document("Pelmora")).entryList(QDir::Files), QStringList{"Pelmora.csv"});

        QCOMPARE(app.run("csv"), written);
        const QByteArray whole = contentOf(app.document(EXPORT));
        // 1002 line ends are the title, the headings and 1000 records.
        QCOMPARE(whole.count("\r\n"), 1002);
        QVERIFY(whole.endsWith(";1000;0;0;\r\n"));
    }

    void anImportTakesTheLaterDaysOnce()
    {
        Maintenance app;
        const QString failed = qtTrId("databasemaintenance.getmeter.result.error");
        QVERIFY(QDir().mkpath(app.document("Pelmora")));
        // Without a meter file the import fails and must not leave an empty one behind, which
        // opening a database can easily do.
        QCOMPARE(app.run("usb"), failed);
        QVERIFY(!QFile::exists(app.document(METER)));
        // The table lacks the notes column that the import reads, so it is refused as well.
        app.editDocument(METER, "create table resultdata (test_date, test_time, measurement_value, date)");
        QCOMPARE(app.run("usb"), failed);

        // Three rows are good and eight are not: the value HI, a null value, three unusable dates,
        // a zero and two negative values. The text '5.6' is a good value.
        app.editDocument(METER, R"(alter table resultdata add notes;
            insert into resultdata (test_date, test_time, measurement_value, notes) values
                (unixepoch('2024-05-05 00:30') * 1000, '00:30', '5.6', 'B'),
                (unixepoch('2024-05-04 23:30') * 1000, '23:30', 140, 'A'),
                (unixepoch('2024-05-04 07:00') * 1000, '07:00', 90, null),
                (unixepoch('2024-05-04 08:00') * 1000, '08:00', 'HI', null),
                (unixepoch('2024-05-04 09:00') * 1000, '09:00', null, null),
                (null, '10:00', 91, null), ('yesterday', '11:00', 92, null), (1e30, '12:00', 93, null),
                (unixepoch('2024-05-04 13:00') * 1000, '13:00', 0, null),
                (unixepoch('2024-05-04 14:00') * 1000, '14:00', -40, null),
                (unixepoch('2024-05-04 15:00') * 1000, '15:00', '-0.1', null))");
        // Makes the insert fail. Since the next run still imports all 3 readings, the failed one
        // has left none of them behind.
        app.breakDatabase("insert", "Glucose");
        app->tap("usb");
        QCOMPARE(app->takeError(), "database or disk is full");
        QVERIFY(!app->hasPopup());
        app.mendDatabase();

        // Those of no readable day are left out at every import, the others only until their day is past.
        const auto leftOut = [](int count) {
            return ' '
                   + qtTrId("databasemaintenance.getmeter.result.leftout")
                         .replace("{0}", QString::number(count));
        };
        QCOMPARE(app.run("usb"), "Readings imported: 3." + leftOut(8));
        // The readings are stored in the order of their time. Note A gives postprandial 1 and B
        // gives 0, and neither text is kept in the notes.
        QCOMPARE(local("printf('%sT%s=%g/%d%s', date, time, value, postprandial, notes)"),
                 "2024-05-05T07:00=90/0 2024-05-05T23:30=140/1 2024-05-06T00:30=5.6/0");
        // The three good rows are not taken twice. Of the eight bad ones, the three without a
        // readable day are reported again.
        QCOMPARE(app.run("usb"), qtTrId("databasemaintenance.getmeter.result.zerorecords") + leftOut(3));
        app.editDocument(METER, "delete from resultdata where test_date is null or test_date > 1e20 "
                                "or typeof(test_date) = 'text'");
        QCOMPARE(app.run("usb"), qtTrId("databasemaintenance.getmeter.result.zerorecords"));
        // The column order is that of the first create statement with notes added last, hence five
        // values.
        app.editDocument(METER,
                         "insert into resultdata values (unixepoch('2024-05-06') * 1000, '00:00', 7, 0, 0)");
        QCOMPARE(app.run("usb"), "Readings imported: 1.");
        QVERIFY(uploadPending());
        QCOMPARE(app.remote(), "5 7 90 140");
    }

    void anImportTakesWhatAMeterShowsInTheUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<int>("leftOut");
        // 600 is the highest value taken in mg/dl and 33.3 in mmol/l; 600.5 and 33.4 are already
        // left out. A decimal comma and blanks around a number are accepted, and '1,2,3' is no
        // number.
        QTest::newRow("mg/dl") << 0 << "600, 600.5, 70000, '5,5', ' 6,7 ', '1,2,3'"
                               << "5.5 6.7 600" << 3;
        QTest::newRow("mmol/l") << 1 << "33.3, 33.4, 120, '5,5', ' 6,7 ', '1,2,3'"
                                << "5.5 6.7 33.3" << 3;
    }
    void anImportTakesWhatAMeterShowsInTheUnit()
    {
        QFETCH(int, unit);
        QFETCH(QString, values);
        QFETCH(QString, taken);
        QFETCH(int, leftOut);
        Maintenance app;
        User::current()->setUnit(unit);
        app.editDocument(METER, "create table resultdata (test_date, test_time, measurement_value, notes)");
        QString rows;
        // Splits at a comma followed by a blank, so '5,5' stays whole. Each piece is put into the
        // SQL as written, quotes included, and mid(2) drops the leading comma and blank.
        for (const QString& value : values.split(", "))
            rows += ", (unixepoch('2024-05-04 07:00') * 1000, '07:00', " + value + ", null)";
        app.editDocument(METER, "insert into resultdata values " + rows.mid(2));

        QCOMPARE(app.run("usb"), "Readings imported: 3. "
                                     + qtTrId("databasemaintenance.getmeter.result.leftout")
                                           .replace("{0}", QString::number(leftOut)));
        // Adding 0 makes SQLite sort by number; as text, 33.3 would come before 5.5.
        QCOMPARE(app.value("select group_concat(value, ' ') from (select printf('%g', value) as value "
                           "from Glucose order by 0 + value)"),
                 taken);
    }
};

QTEST_MAIN(MaintenanceTest)
#include "MaintenanceTest.moc"

/*
 * Measures eight cases of the application, each in turns with a baseline, and gives the medians of
 * both. Start and memory launch child processes through runChildren, read and write set
 * SQLiteManager beside a plain sqlite3 handle, and the other four drive the real application in
 * this process through Patient. Those four take as baseline the same work on fewer records, so
 * their ratio shows how cost grows with the data. The loops begin at run -1: that turn is executed
 * and checked but not recorded, so the caches are warm when sampling starts. Checks stand beside
 * the timed parts and throw, which abandons the case.
 */
#include "bench/Cases.h"

#include "app/Halvena.h"
#include "app/model/Food.h"
#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "app/view/databasemaintenance/AutoSyncCloudManager.h"
#include "app/view/databasemaintenance/SyncronizeCloudManager.h"
#include "app/view/glucose/GlucoseFilter.h"
#include "app/view/glucose/GlucoseManager.h"
#include "app/view/glucose/GlucoseView.h"
#include "app/view/user/food/FoodManager.h"
#include "bench/Children.h"
#include "bench/Data.h"
#include "platform/Clock.h"
#include "sqlite/Connection.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/helpers/SQLiteQueryHelper.h"
#include "support/TestApplication.h"
#include "support/TestSession.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <stdexcept>

using app::Glucose;
using sqlite::SQLiteManager;
using testsupport::TestApplication;

namespace bench {
namespace {

// Throws instead of aborting, so the case unwinds and its local folders, windows and processes are
// destroyed on the way. The benchmark's main catches the exception, prints the text beside the
// name of the case and goes on with the next one.
void check(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

// For calls that return their error as a string, where a null string means success. An empty
// string that is not null still counts as a failure.
void check(const QString& error)
{
    if (!error.isNull())
        throw std::runtime_error(error.toStdString());
}

// Start and memory: whole processes on the files of a patient who has used the application for years.

/// A patient who has logged in and asked to be remembered, with their readings and foods stored, and the
/// gateway that the application reaches at its start.
struct StoredPatient {
    explicit StoredPatient(const Setting& setting)
        : app({.dataDir = folder.path()})
    {
        app.logIn();
        check(SQLiteManager::saveEntities(makeUploadedReadings(setting.readings), false));
        check(SQLiteManager::replaceTable(app::Food::staticType(), makeFoods(setting.foods), false));
        app.stop();
    }

    // Declared before app, because members are constructed in this order and app is given the path
    // of the folder. On destruction app goes first, while its files still exist.
    QTemporaryDir folder;
    TestApplication app;
};

// The time stays 0 until a complete line has arrived. runChild relies on this twice: to take the
// time once, and to recognise a child that ended without its line.
struct ChildRun {
    double milliseconds = 0;
    QByteArray line;
};

/// Runs one of the programs of Children.h, and times it from its start to its line.
ChildRun runChild(const char* mode, const QStringList& arguments, int readings)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(CHILD_VARIABLE, mode);
    environment.insert(READINGS_VARIABLE, QString::number(readings));
    program.setProcessEnvironment(environment);
    // The child's error output goes straight to that of this process, so its messages stay visible
    // and do not mix with the line read from standard output.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    ChildRun run;
    QElapsedTimer timer;
    QEventLoop loop;
    // Output may come in pieces, so it is gathered until it ends in a newline. If "peak 5" is
    // followed by "1200\n", the time is taken at the second piece and the line becomes "peak
    // 51200".
    QObject::connect(&program, &QProcess::readyReadStandardOutput, &loop, [&] {
        run.line += program.readAllStandardOutput();
        if (run.line.endsWith('\n') && run.milliseconds == 0) {
            run.milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            run.line.chop(1);
        }
    });
    // Waits for the end of the process and not just for its line, so that one child is gone before
    // the next is timed. A program that cannot be started emits no finished signal, hence the
    // second connection.
    QObject::connect(&program, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&program, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // Bounds the wait for a child that hangs. The loop is the receiver, so a timer still pending
    // when this function returns has no effect.
    QTimer::singleShot(std::chrono::minutes(2), &loop, &QEventLoop::quit);
    // Started before the program, so that creating the process is part of the figure.
    timer.start();
    program.start(QCoreApplication::applicationFilePath(), arguments);
    loop.exec();
    // Reached with a running child after the two minutes. It is killed and waited for here, before
    // the QProcess is destroyed.
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
    check(run.milliseconds > 0, mode);
    return run;
}

/// The first run of each warms the file cache, and the QML cache of the application.
Samples runChildren(const Setting& setting, const char* measured, const char* baseline,
                    const std::function<double(const ChildRun&)>& figure)
{
    StoredPatient patient(setting);
    const QStringList arguments{"--data-dir", patient.folder.path(), "--config",
                                patient.app.gateway.configFile()};
    Samples samples;
    // Setting up the patient logged in as well. Without this, the count of logins checked after
    // the first child would include that one.
    patient.app.gateway.clearCalls();
    for (int run = -1; run < setting.runs; ++run) {
        const double app = figure(runChild(measured, arguments, setting.readings));
        // Logging in again is part of every start; a download is not.
        check(patient.app.gateway.count("ValidateLogin52345dfa") == 1
                  && patient.app.gateway.count("GetEntities") == 0,
              "the start logs in and downloads nothing");
        patient.app.gateway.clearCalls();
        // An empty window looks up no readings, so the 0 has no effect on it.
        const double empty = figure(runChild(baseline, {}, 0));
        if (run >= 0) {
            samples.measured.push_back(app);
            samples.baseline.push_back(empty);
        }
    }
    return samples;
}

Figures start(const Setting& setting)
{
    return runChildren(setting, "app-start", "empty-start",
                       [](const ChildRun& run) { return run.milliseconds; })
        .figures();
}

Figures memory(const Setting& setting)
{
    // The child reports kB, and the five characters of "peak " are cut off first: "peak 204800"
    // gives 204800 / 1024 = 200 MiB.
    const auto peak = [](const ChildRun& run) {
        check(run.line.startsWith("peak "), "a peak");
        return run.line.mid(5).toDouble() / 1024;
    };
    return runChildren(setting, "app-memory", "empty-memory", peak).figures("MiB");
}

// Read and write: the persistence layer against bare SQLite, on real files.

/// A database of its own, which the session user owns.
struct Database {
    Database()
    {
        SQLiteManager::open("bench", folder.path());
        check(SQLiteManager::createTable(Glucose::staticType()));
    }

    QString file() const { return sqlite::Connection::fileOf("bench", folder.path()); }

    // Both members are constructed before the body of the constructor runs, so the database is
    // opened in a folder that exists and with the session in place.
    QTemporaryDir folder;
    testsupport::TestSession session;
};

// A plain sqlite3 handle that is closed with the object. SQLITE_OPEN_NOMUTEX leaves out the
// locking of the connection, so it must not be used by two threads at once.
struct BareConnection {
    BareConnection(const QString& file, int flags)
    {
        check(sqlite3_open_v2(file.toUtf8().constData(), &database, flags | SQLITE_OPEN_NOMUTEX, nullptr)
                  == SQLITE_OK,
              "bare SQLite cannot open the file");
    }
    ~BareConnection() { sqlite3_close(database); }

    // Runs one statement to its end and drops any rows. The loop need not tell success from
    // failure: sqlite3_finalize returns the error of the last step, and the check on it throws.
    // Text after the first statement is not run.
    void execute(const QByteArray& sql) const
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(database, sql.constData(), static_cast<int>(sql.size()), &statement, nullptr)
                  == SQLITE_OK,
              sqlite3_errmsg(database));
        while (sqlite3_step(statement) == SQLITE_ROW) { }
        check(sqlite3_finalize(statement) == SQLITE_OK, sqlite3_errmsg(database));
    }

    /// Steps through the rows and takes every value as its own type; gives how many rows there were.
    int stepThrough(const QByteArray& sql) const
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(database, sql.constData(), static_cast<int>(sql.size()), &statement, nullptr)
                  == SQLITE_OK,
              sqlite3_errmsg(database));
        int rows = 0;
        double sum = 0;
        const int columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int column = 0; column < columns; ++column) {
                // SQLite keeps a type with each value, not just with the column, so it is asked
                // for anew in every row. Nulls and blobs add nothing to the sum.
                switch (sqlite3_column_type(statement, column)) {
                case SQLITE_INTEGER:
                    sum += static_cast<double>(sqlite3_column_int64(statement, column));
                    break;
                case SQLITE_FLOAT:
                    sum += sqlite3_column_double(statement, column);
                    break;
                case SQLITE_TEXT:
                    // The first byte and the length make a text count: "08:30" adds 48 + 5 = 53.
                    // An empty text adds its terminator and a length of 0.
                    sum +=
                        sqlite3_column_text(statement, column)[0] + sqlite3_column_bytes(statement, column);
                    break;
                default:
                    break;
                }
            }
        }
        sqlite3_finalize(statement);
        // The sum puts the fetched values to use, and it stays 0 when there are no rows, so an
        // empty table fails here instead of giving a meaningless time.
        check(sum > 0, "bare SQLite read nothing");
        return rows;
    }

    sqlite3* database = nullptr;
};

Figures read(const Setting& setting)
{
    const Database database;
    check(SQLiteManager::saveEntities(makeUploadedReadings(setting.readings), false));
    // Both sides run this same text, so the difference between them is what the persistence layer
    // adds to SQLite.
    const QString select = sqlite::SQLiteQueryHelper::getSelectSQL(Glucose::staticType());
    const BareConnection bare(database.file(), SQLITE_OPEN_READONLY);

    Samples samples;
    // A read takes milliseconds, which a busy machine disturbs most, and many of them take no longer.
    for (int run = -1; run < 3 * setting.runs; ++run) {
        framework::EntityListPtr list;
        // Freeing the list afterwards is no part of reading it.
        const double measured =
            milliseconds([&] { list = SQLiteManager::getEntitiesFromSQL(Glucose::staticType(), select); });
        // Taken now because the list is released before the baseline is timed.
        const int listed = list->length();
        list.reset();
        int stepped = 0;
        const double baseline = milliseconds([&] { stepped = bare.stepThrough(select.toUtf8()); });
        check(listed == setting.readings && stepped == setting.readings, "every reading is read");
        if (run >= 0) {
            samples.measured.push_back(measured);
            samples.baseline.push_back(baseline);
        }
    }
    return samples.figures();
}

Figures write(const Setting& setting)
{
    const Database database;
    QByteArrayList schema;
    // Copies the definition of the table and its indexes, so that both sides maintain the same
    // structure. The descending type puts "table" before "index", since an index needs its table.
    // The indexes that SQLite makes by itself have no sql; they come back with the table.
    for (const framework::Row& row :
         SQLiteManager::executeSQLStatement("select sql from sqlite_master where tbl_name = 'Glucose' and "
                                            "sql is not null order by type desc"))
        schema.append(row["sql"].toString().toUtf8());
    const QTemporaryDir bareFolder;
    const BareConnection bare(bareFolder.filePath("bare.db"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);

    Samples samples;
    for (int run = -1; run < setting.runs; ++run) {
        // Each turn fills an empty table, as the baseline does, so the cost of a growing table
        // does not build up over the runs.
        check(SQLiteManager::recreateTable(Glucose::staticType()));
        const framework::Entities readings = makeReadings(setting.readings);
        const double measured = milliseconds([&] { check(SQLiteManager::saveEntities(readings)); });
        check(SQLiteManager::getSingleData("select count(*) from Glucose")->first() == setting.readings,
              "every reading is stored");

        // The statements that the save ran, as it made them.
        QByteArrayList statements;
        // Uses a second set of entities, as the first has already been through the save. The
        // statements are built outside the timed part, so the baseline holds SQLite's work without
        // the making of its SQL.
        for (const framework::EntityPtr& reading : makeReadings(setting.readings))
            statements.append(
                sqlite::SQLiteQueryHelper::getInsertSQL(static_cast<Glucose&>(*reading)).toUtf8());
        // Dropping the table takes its indexes along, so the schema can be run again. In the first
        // turn the file is new and there is nothing to drop.
        bare.execute("drop table if exists Glucose");
        for (const QByteArray& statement : schema)
            bare.execute(statement);
        const double baseline = milliseconds([&] {
            // One transaction for all the inserts. Without it each insert would be committed by
            // itself, and the time would mostly be that of the commits.
            bare.execute("begin");
            for (const QByteArray& statement : statements)
                bare.execute(statement);
            bare.execute("commit");
        });
        if (run >= 0) {
            samples.measured.push_back(measured);
            samples.baseline.push_back(baseline);
        }
    }
    return samples.figures();
}

// Scroll, search, sync and upload: the real application in this process, against the gateway.

/// A signed-in patient on a phone; nothing runs in the background.
struct Patient : TestApplication {
    Patient() { logIn(); }

    testsupport::TestWindow& window() { return **this; }

    // grabWindow() returns once the scene is rendered and read back as an image, so the time
    // covers a whole frame without waiting for a display.
    double frame()
    {
        return milliseconds([this] { window().window()->grabWindow(); });
    }
};

/// The diary showing the readings since that day.
void showSince(Patient& patient, QDate start, int expected)
{
    auto* diary = patient.window().waitForView<app::GlucoseView>();
    auto* filter = diary->findChild<app::GlucoseFilter*>();
    filter->property("dtStartDate").value<mobileframework::DateInput*>()->setDate(start);
    filter->dispatchFilterChanged();
    const auto* manager = diary->property("glucoseManager").value<app::GlucoseManager*>();
    // Entities may still be null before the first load. The wait ends on the number of entries, so
    // the expected count must be exactly what the database holds from the start date on.
    patient.window().waitFor([&] { return manager->entities() && manager->entities()->length() == expected; },
                             "the readings");
    patient.window().settle();
}

Figures scroll(const Setting& setting)
{
    constexpr int FEW = 200;
    constexpr int FRAMES = 60;
    // A flick of about 2,400 pixels a second at 60 frames a second.
    constexpr int STEP = 40;

    Patient patient;
    check(SQLiteManager::saveEntities(makeUploadedReadings(setting.readings), false));
    // The baseline is the diary of the days that hold the newest FEW readings.
    const QDate fewSince =
        QDate::fromString(SQLiteManager::getSingleData(
                              "select date from Glucose order by date desc limit 1 offset ?", {FEW - 1})
                              ->first()
                              .toString(),
                          Qt::ISODate);
    const int few = SQLiteManager::getSingleData("select count(*) from Glucose where date >= ?",
                                                 {fewSince.toString(Qt::ISODate)})
                        ->first()
                        .toInt();
    patient.open("glucose");

    Samples samples;
    for (int run = -1; run < setting.runs; ++run) {
        for (const bool all : {true, false}) {
            // The generated readings reach back about ten years, so a start eleven years ago takes
            // in all of them.
            showSince(patient, all ? platform::Clock::today().addYears(-11) : fewSince,
                      all ? setting.readings : few);
            QQuickItem* list = patient.window().item("readings")->property("listView").value<QQuickItem*>();
            // The previous turn left the list scrolled down. One frame is drawn untimed so that
            // the jump back does not fall into the first sample, and the top is then read, as the
            // contentY of a list need not begin at 0.
            QMetaObject::invokeMethod(list, "positionViewAtBeginning");
            patient.frame();
            const double top = list->property("contentY").toDouble();
            for (int frame = 0; frame < FRAMES; ++frame) {
                list->setProperty("contentY", list->property("contentY").toDouble() + STEP);
                const double time = patient.frame();
                if (run >= 0)
                    (all ? samples.measured : samples.baseline).push_back(time);
            }
            // The 60 steps of 40 pixels must have moved the view by 2,400, with one pixel of
            // tolerance. Had the list stopped short, some frames would have timed a picture at
            // rest.
            check(list->property("contentY").toDouble() >= top + FRAMES * STEP - 1, "the list has scrolled");
        }
    }
    qInfo("scroll: the baseline lists %d readings", few);
    return samples.figures();
}

void setFoods(int count)
{
    app::FoodManager::getInstance()->setEntities(std::make_shared<framework::EntityList>(makeFoods(count)));
}

Figures search(const Setting& setting)
{
    constexpr int FEW = 100;
    constexpr int STROKES = 10;

    Patient patient;
    app::User::current()->setChoinsulinratio(12);
    patient.open("calc");
    patient.window().tap("txtSearch");

    Samples samples;
    for (int run = -1; run < setting.runs; ++run) {
        for (const int count : {setting.foods, FEW}) {
            setFoods(count);
            patient.window().settle();
            for (int stroke = 0; stroke < STROKES; ++stroke) {
                const double time = milliseconds([&] {
                    QTest::keyClick(patient.window().window(), 'p');
                    patient.window().window()->grabWindow();
                });
                // The foods with an odd index begin with a P, so 5,000 give 2,500 and 100 give 50.
                // An odd count fits too: of 5 foods, the indexes 1 and 3 match, and 5 / 2 is 2.
                check(patient.window().property("lstCH", "count") == count / 2,
                      "half of the foods are found");
                // Empties the field again outside the timed part, so that the next stroke filters
                // the whole list.
                patient.window().press(Qt::Key_Backspace);
                if (run >= 0)
                    (count == FEW ? samples.baseline : samples.measured).push_back(time);
            }
        }
    }
    return samples.figures();
}

/// A full synchronisation, as the maintenance screen starts it, to its end.
double synchronise(Patient& patient)
{
    auto* manager = app::SyncronizeCloudManager::instance();
    // A new spy for each call holds the signals of this run alone, so the first entry is its
    // result. That entry is read after wait() has confirmed that there is one.
    QSignalSpy finished(manager, &app::SyncronizeCloudManager::finished);
    const double time = milliseconds([&] {
        manager->execute();
        check(finished.wait(600'000) && finished[0][0].toBool(), "the synchronisation succeeds");
    });
    patient.window().settle();
    return time;
}

Figures sync(const Setting& setting)
{
    Patient patient;
    Samples samples;
    for (int run = -1; run < setting.runs; ++run) {
        for (const int count : {setting.readings, setting.readings / 10}) {
            putReadingsOnGateway(patient.gateway, count);
            // First the device learns them, so that each run finds both sides alike.
            synchronise(patient);
            const double time = synchronise(patient);
            // The gateway's count changes between 20,000 and 2,000 from turn to turn, so this also
            // shows that the device dropped the readings that the gateway no longer has.
            check(TestApplication::value("select count(*) from Glucose") == count, "every reading is down");
            if (run >= 0)
                (count == setting.readings ? samples.measured : samples.baseline).push_back(time);
        }
    }
    return samples.figures();
}

Figures upload(const Setting& setting)
{
    Patient patient;
    Samples samples;
    for (int run = -1; run < setting.runs; ++run) {
        for (const int count : {setting.readings / 10, setting.readings / 100}) {
            // Both sides are emptied, since the checks below compare total counts and leftovers of
            // the previous turn would break them.
            patient.gateway.execute("delete from glucose");
            TestApplication::rows("delete from Glucose");
            check(SQLiteManager::saveEntities(makeReadings(count)));
            QSignalSpy finished(app::AutoSyncCloudManager::instance(), &app::AutoSyncCloudManager::finished);
            const double time = milliseconds([&] {
                TestApplication::fireTimer("syncTimer");
                check(finished.wait(600'000), "the upload ends");
            });
            // The generated readings differ in date, time or value: 2,000 of them over 3,652 days
            // share no day. A repeated reading raises the first count, and if another is lost at
            // the same time, the second count still falls short.
            check(patient.gateway.value("select count(*) from glucose") == count
                      && patient.gateway.value("select count(distinct date || time || value) from glucose")
                             == count,
                  "each reading arrives once");
            check(TestApplication::value("select count(*) from Glucose where mobileentitystate in (2, 3)")
                      == 0,
                  "nothing stays pending");
            if (run >= 0)
                (count == setting.readings / 10 ? samples.measured : samples.baseline).push_back(time);
        }
    }
    return samples.figures();
}

} // namespace

const std::vector<Case>& cases()
{
    // Cases run and print in this order. Sync and upload compare ten times the data, so linear
    // cost gives a ratio near 10 and quadratic cost one near 100; 12 lies just above the first.
    // Scroll and search have low limits although their data grows far more, 5,000 foods against
    // 100 for search, so their cost must hardly depend on it.
    static const std::vector<Case> all{
        {"start", 4, start},     {"memory", 2.5, memory}, {"read", 2, read},  {"write", 1.5, write},
        {"scroll", 1.2, scroll}, {"search", 2, search},   {"sync", 12, sync}, {"upload", 12, upload},
    };
    return all;
}

} // namespace bench

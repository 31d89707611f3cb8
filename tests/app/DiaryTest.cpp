/*
 * Drives the glucose diary of an application through its screens, against a simulated device, a
 * back end and a settable clock, and then checks screen, local table and back end against each
 * other. The fixture signs a patient in, and its helpers open the list, fill the editor and wait
 * until queries and uploads have settled. A typical case types a reading, saves it, waits for the
 * list, then for the uploads, and compares what is listed with what was sent. Waiting matters,
 * because saves, SIM slot switches, meter reads and uploads run on after the tap that began them.
 */
#include "app/Halvena.h"
#include "app/events/GlucoseMeterEvent.h"
#include "app/model/InsulineRate.h"
#include "app/model/User.h"
#include "app/view/glucose/GlucoseEditView.h"
#include "app/view/glucose/GlucoseView.h"
#include "app/view/user/UserView.h"
#include "app/view/user/glucoserate/GlucoseRateManager.h"
#include "app/view/user/insulinerate/InsulineRateManager.h"
#include "framework/formatter/DateFormatter.h"
#include "platform/Clock.h"
#include "support/Picking.h"
#include "support/TestApplication.h"

#include <QSignalSpy>
#include <QTest>

using namespace app;
using namespace std::chrono_literals;
using namespace testsupport;
using platform::Clock;
using platform::DeviceProfile;

namespace {

// The entry that stands last in the simulated SIM's list of switches once a save has handed the
// slot back. It is compared as text with what the device recorded.
constexpr char USER_SLOT[] = "switchUserSlot";

/// A row that needs no upload. The moment is "YYYY-MM-DD HH:NN".
void store(const QString& moment, double value)
{
    // "2024-03-15 13:55" is cut into "2024-03-15" and "13:55". A moment that ends in its blank,
    // such as "2024-03-14 ", gives a reading with an empty time. State 0 keeps the row out of the
    // count in waitForUploads().
    TestApplication::rows("insert into Glucose (mobileentitystate, date, time, value) values (0, ?, ?, ?)",
                          {moment.left(10), moment.mid(11), value});
}

/// A signed-in patient with an empty diary, on the 15th of March 2024 at 14:05.
struct Diary : TestApplication {
    explicit Diary(const DeviceProfile& profile = {})
        : TestApplication(profile)
    {
        // Set before signing in, so that the login already sees this date. The 40 seconds put the
        // clock inside a minute, which matters where readings, stored to the minute, are compared
        // with now.
        Clock::set({{2024, 3, 15}, {14, 5, 40}});
        logIn();
    }

    // The first star gives this object, the second applies its overloaded operator and yields the
    // window that the helpers type and tap in.
    TestWindow& window() { return **this; }

    void openDiary()
    {
        open("glucose");
        waitForList();
    }

    // Both conditions are needed: the list item may exist while its query still runs, and rows
    // read at that point could be the former ones.
    void waitForList()
    {
        window().waitFor([this] { return window().find("readings") && !window().find("querying"); },
                         "the list");
    }

    /// The values of the rows in sight, as "120 98".
    QString listed()
    {
        QStringList values;
        // The text carries its unit, as in "120 mg/dl", so it is cut at the first blank. Rows
        // scrolled out of sight may have no item and then do not appear here.
        for (const QQuickItem* amount : window().findAll("readings/amount"))
            values.append(amount->property("text").toString().section(' ', 0, 0));
        return values.join(' ');
    }

    // Leaves the editor open and unsaved, with the date and time it proposes from the clock.
    void beginReading(const QString& value)
    {
        window().tap("add");
        pickNumber(window(), "value", value);
    }

    // The index counts the row items found on the screen, not the records in the table. After
    // scrolling, 2 means the third row item found, wherever it stands in the whole list.
    void editRow(int index)
    {
        window().tap(window().findAll("readings/row").value(index));
        window().tap("edit");
    }

    // For saves that are expected to lead back to the list. Where a question, message or error
    // should hold the editor open, the tests tap "save" themselves, since this wait would not end.
    void save()
    {
        window().tap("save");
        waitForList();
    }

    /// Until every save has run its course: stored its reading, uploaded it and given the SIM slot back. A
    /// save that was left still waits for its slot with nothing in the table, while its row may already be
    /// listed.
    void waitForUploads()
    {
        window().waitFor(
            [this] {
                // An empty list means that no switch has been made yet. It is tested first because
                // last() must not be called on an empty list.
                const QStringList& switches = device->simSlots().switches;
                return (switches.isEmpty() || switches.last() == USER_SLOT)
                       && value("select count(*) from Glucose where mobileentitystate > 1") == 0;
            },
            "the uploads");
    }

    /// The columns of all readings on the back end, oldest record first.
    QString sent(const QString& columns = "value")
    {
        // Without records group_concat gives null, which becomes an empty string. A bare value
        // comes back as a real number, "101.0" for 101, so tests that want "101" format it with
        // printf and %g.
        return gateway.value("select group_concat(" + columns + ", ', ') from glucose").toString();
    }

    // The record is dated by the simulated clock, so set the clock first. A failing QVERIFY marks
    // the test as failed but returns from this helper only; the calling test goes on.
    void giveMeter(QTime taken, int result)
    {
        User::current()->setGlucosemeter(platform::SimulatedMeter::NAME);
        QVERIFY(device->bluetooth().meter.addRecord({Clock::today(), taken}, result));
    }

    // Needs at least one recorded switch, so call it after a save has been started.
    QString lastSlot() { return device->simSlots().switches.last(); }
};

} // namespace

// Qt Test runs the private slots one by one. initTestCase comes before the others, and a slot
// ending in _data runs ahead of its namesake to fill the rows that QFETCH reads.
class DiaryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // West of Greenwich, where a day that passes through a script as a moment would slip.
        qputenv("TZ", "BRT3");
        // The C library keeps the zone it has read, so it has to be told after the variable
        // changes. In this notation a positive 3 means three hours behind UTC.
        tzset();
    }

    // The window counts whole minutes and includes both ends: at 14:05:40 a reading from 13:55 is
    // found, although 10 minutes and 40 seconds have passed, while 13:54 is not. Readings later
    // than now or without a time are not found. In Rome's repeated hour, 02:58 lies just over five
    // minutes before the second 02:03:40, but 01:55 lies more than an hour before it.
    void aReadingIsRecentForTenMinutes()
    {
        Diary app;
        // Now as a moment, since the autumn hour comes twice; the reading as it is stored, on the wall clock.
        const std::tuple<const char*, QString, QString, bool> cases[] = {
            {"BRT3", "2024-03-15T14:05:40-03:00", "2024-03-15 13:55", true},
            {"BRT3", "2024-03-15T14:05:40-03:00", "2024-03-15 13:54", false},
            {"BRT3", "2024-03-15T14:05:40-03:00", "2024-03-14 14:00", false},
            {"BRT3", "2024-03-15T14:05:40-03:00", "2024-03-15 14:05", true},
            {"BRT3", "2024-03-15T14:05:40-03:00", "2024-03-15 14:06", false},
            {"BRT3", "2024-03-15T14:05:40-03:00", "2024-03-15 23:59", false},
            {"BRT3", "2024-03-15T14:05:40-03:00", "2024-03-16 14:00", false},
            {"BRT3", "2024-03-15T23:58:40-03:00", "2024-03-15 23:55", true},
            {"BRT3", "2024-03-01T00:03:40-03:00", "2024-02-29 23:53", true},
            {"BRT3", "2024-03-01T00:03:40-03:00", "2024-02-29 23:52", false},
            {"BRT3", "2024-03-01T00:03:40-03:00", "2024-03-01 ", false},
            // The clocks go forward from 02:00 to 03:00, and back from 03:00 to 02:00.
            {"Europe/Rome", "2024-03-31T03:02:40+02:00", "2024-03-31 01:55", true},
            {"Europe/Rome", "2024-03-31T03:02:40+02:00", "2024-03-31 01:51", false},
            {"Europe/Rome", "2024-10-27T02:03:40+01:00", "2024-10-27 01:55", false},
            {"Europe/Rome", "2024-10-27T02:03:40+01:00", "2024-10-27 02:58", true},
            {"Europe/Rome", "2024-10-27T02:05:40+02:00", "2024-10-27 01:58", true},
        };
        // One manager serves all cases, so a reading found in one case must not linger into a
        // later one where nothing is recent.
        GlucoseManager manager;
        for (const auto& [zone, now, taken, isRecent] : cases) {
            qputenv("TZ", zone);
            tzset();
            // The text names its offset, which tells the two autumn hours apart. The conversion to
            // local time has to come after the zone was switched, or the wall clock would be that
            // of the previous case.
            Clock::set(QDateTime::fromString(now, Qt::ISODate).toLocalTime());
            app.rows("delete from Glucose");
            store(taken, 99);
            manager.loadFromLast10Minutes();
            const auto found = framework::entityCast<Glucose>(manager.entity());
            // When nothing is recent the manager holds a new reading instead: value 0, and
            // isAdded() true.
            QVERIFY2(found->value() == (isRecent ? 99 : 0), qPrintable(taken + " at " + now));
            QCOMPARE(found->isAdded(), !isRecent);
        }
        // The environment belongs to the whole process, so the zone is put back for the tests that
        // follow.
        qputenv("TZ", "BRT3");
        tzset();

        // At 00:03 both 00:01 and 23:58 of the day before are recent, and 00:05 is still to come.
        // The latest of the two wins, so 101 is expected; ordering by time alone would pick 102.
        Clock::set(QDateTime::fromString("2024-03-01T00:03:40-03:00", Qt::ISODate).toLocalTime());
        store("2024-03-01 00:01", 101);
        store("2024-02-29 23:58", 102);
        store("2024-03-01 00:05", 103);
        manager.loadFromLast10Minutes();
        QCOMPARE(framework::entityCast<Glucose>(manager.entity())->value(), 101);
    }

    void aReadingIsAddedEditedAndDeleted()
    {
        Diary app;
        app.openDiary();
        app->tap("add");
        QCOMPARE(app->text("date") + ' ' + app->text("time"), "15-03-2024 14:05");
        // Without a value nothing is saved: the message appears and the editor stays open for the
        // input below.
        app->tap("save");
        QCOMPARE(app->takeMessage(), qtTrId("glucoseeditview.emptyvalue"));

        pickNumber(*app, "value", "132");
        pickNumber(*app, "carbohydrates", "45.5");
        pickNumber(*app, "insulin", "4");
        pickDate(*app, "date", {2024, 3, 1});
        pickTime(*app, "time", {0, 15});
        pickEntry(*app, "meal", "Lunch");
        app->tap("postprandial");
        app->tap("tab1");
        // The tag must appear as typed instead of being rendered, and the apostrophe must survive
        // both the local table and the upload.
        app->enter("notes", "<b>it's late");
        app.save();
        QCOMPARE(
            app->texts(app->item("readings/row")),
            QStringList({"01-03-2024 / 00:15\nAfter the meal",
                         "Carbohydrates (g): 45.5\nInsulin units: 4\nNotes: <b>it's late", "132 mg/dl"}));
        app.waitForUploads();
        QCOMPARE(
            app.sent("printf('%d %s %s %d %d %g %g %g %s', userid, date, time, mealid, postprandial, value, "
                     "carbohydrates, insulineunits, notes)"),
            "7 2024-03-01 00:15 2 1 132 45.5 4 <b>it's late");
        QTRY_COMPARE(app.lastSlot(), USER_SLOT);

        app.editRow(0);
        QCOMPARE(app->text("date") + app->text("time") + app->text("meal"), "01-03-202400:15Lunch");
        pickNumber(*app, "value", "123");
        app.save();
        QCOMPARE(app.listed(), "123");
        // Saving leaves no row selected, so the button that acts on a selected row is gone, and
        // below the menu entries for editing and deleting are disabled until a row is tapped.
        QVERIFY(!app->find("edit"));
        app.waitForUploads();
        QCOMPARE(app.sent("value || notes"), "123.0<b>it's late");

        app->tap("menuButton");
        QVERIFY(!app->item("menuEdit")->isEnabled() && !app->item("menuDelete")->isEnabled());
        app->pressBack();
        app->tap("readings/row");
        app->tap("menuButton");
        app->tap("menuDelete");
        app->tap("ok");
        QTRY_COMPARE(app.listed(), "");
        QCOMPARE(app.value("select count(*) from Glucose"), 0);
        // One upload for the new reading and one for its edit. The refused save and the deletion
        // have added none.
        QCOMPARE(app.gateway.count("SaveEntity", "Glucose"), 2);
    }

    void anEmptyDiarySaysWhereItsReadingsComeFromUntilTheyHaveCome()
    {
        Diary app;
        app.openDiary();
        QCOMPARE(app->text("lblEmpty"), qtTrId("glucoseview.list.notsynchronised"));
        app->pressBack();

        QVERIFY(app.synchronise());
        app.openDiary();
        QCOMPARE(app->text("lblEmpty"), qtTrId("glucoseview.list.empty"));
        app->pressBack();
        // The restart shows that the completed synchronisation is remembered beyond the running
        // application.
        app.restart();
        app.waitForMenus();
        app.openDiary();
        QCOMPARE(app->text("lblEmpty"), qtTrId("glucoseview.list.empty"));
    }

    void aReadingDatedLaterThanNowIsSavedOnlyWhenConfirmed()
    {
        Diary app;
        app.openDiary();
        app.beginReading("132");
        pickDate(*app, "date", {2025, 3, 15});
        app->tap("save");
        QCOMPARE(app->text("message"), qtTrId("glucoseeditview.laterthannow").arg("15-03-2025 / 14:05"));
        // Declining stores nothing but keeps the editor with its input, so the next tap on "save"
        // asks again.
        app->tap("cancel");
        QCOMPARE(app.value("select count(*) from Glucose"), 0);

        app->tap("save");
        app->tap("ok");
        app.waitForList();
        QCOMPARE(app.listed(), "132");
        // The diary's end date has moved out to the day of the saved reading; otherwise the new
        // row would lie outside the filter.
        QCOMPARE(app->text("endDate"), "15-03-2025");

        // Today, a minute from now asks as well; this minute does not.
        app.editRow(0);
        pickDate(*app, "date", {2024, 3, 15});
        pickTime(*app, "time", {14, 6});
        app->tap("save");
        QVERIFY(app->find("ok"));
        app->tap("cancel");
        pickTime(*app, "time", {14, 5});
        app.save();
        QVERIFY(!app->hasPopup());
        QCOMPARE(app.value("select date || ' ' || time from Glucose"), "2024-03-15 14:05");
    }

    // The filter starts with the first of the month up to today and takes both days whole, so
    // 23:59 today is listed although it is only 14:05. Rows come newest first, whatever the order
    // in which they were stored.
    void theFilterChoosesTheDays()
    {
        Diary app;
        store("2024-02-29 23:59", 1);
        store("2024-03-01 00:00", 2);
        store("2024-03-15 23:59", 4);
        store("2024-03-15 08:00", 3);
        store("2024-03-16 00:00", 5);
        app.openDiary();
        QCOMPARE(app->text("startDate") + ' ' + app->text("endDate"), "01-03-2024 15-03-2024");
        QCOMPARE(app.listed(), "4 3 2");

        pickDate(*app, "endDate", {2024, 2, 29});
        QCOMPARE(app->takeMessage(), qtTrId("glucosefilter.enddatebiggerthenstartdate"));
        QCOMPARE(app.listed(), "4 3 2");
        // The end date stays at 29 February despite the message. Coming back from the editor
        // queries again, with an end before the start, and finds nothing. Once the start is moved
        // to the same day, reading 1 appears.
        app->tap("add");
        app->tap("cancel");
        QTRY_COMPARE(app.listed(), "");

        const QSignalSpy changes(qobject_cast<GlucoseFilter*>(app->item("glucoseFilter")),
                                 &GlucoseFilter::filterChanged);
        pickDate(*app, "startDate", {2024, 2, 29});
        QTRY_COMPARE(app.listed(), "1");

        // Renaming the table makes the next query fail. The error has to end the querying state
        // and leave the former rows listed. Picking the same start date again still counts as a
        // change, hence two signals in all.
        app.rows("alter table Glucose rename to Lost");
        pickDate(*app, "startDate", {2024, 2, 29});
        QVERIFY(app->takeError().contains("no such table"));
        QVERIFY(!app->find("querying"));
        QCOMPARE(app.listed(), "1");
        QCOMPARE(changes.size(), 2);
    }

    void theDiaryFollowsTheDate_data()
    {
        // An invalid date means that the end of the filter is left as the diary opened it.
        QTest::addColumn<QDate>("pickedEnd");
        QTest::addColumn<QDateTime>("later");
        QTest::addColumn<QString>("shownEnd");
        QTest::addColumn<QString>("listedAfter");
        // Past midnight, and past the end of the month, with the diary still open.
        const QDateTime nextDay({2024, 4, 1}, {0, 3});
        QTest::newRow("left as today") << QDate() << nextDay << "01-04-2024"
                                       << "140 2 1";
        QTest::newRow("picked as today") << QDate(2024, 3, 31) << nextDay << "01-04-2024"
                                         << "140 2 1";
        // An end picked on another day stays, but the diary widens to the day where the reading went.
        QTest::newRow("an earlier day") << QDate(2024, 3, 30) << nextDay << "01-04-2024"
                                        << "140 2 1";
        QTest::newRow("back a day with a journey")
            << QDate() << QDateTime({2024, 3, 30}, {22, 0}) << "31-03-2024"
            << "2 140 1";
    }
    // Opened at 23:58 on 31 March, the diary sees the clock move before a reading is added. At
    // 00:03 on 1 April the end moves to that day and 140 tops the list. Back on 30 March at 22:00
    // the end stays at the 31st, and 140 is sorted between the readings of 23:50 and 08:00.
    void theDiaryFollowsTheDate()
    {
        QFETCH(QDate, pickedEnd);
        QFETCH(QDateTime, later);
        Diary app;
        Clock::set({{2024, 3, 31}, {23, 58}});
        store("2024-03-30 08:00", 1);
        store("2024-03-31 23:50", 2);
        app.openDiary();
        if (pickedEnd.isValid()) {
            pickDate(*app, "endDate", pickedEnd);
            app.waitForList();
        }

        Clock::set(later);
        app.beginReading("140");
        QCOMPARE(app->text("date"), later.date().toString("dd-MM-yyyy"));
        app.save();
        QTEST(app->text("endDate"), "shownEnd");
        QTEST(app.listed(), "listedAfter");
        // The start stays in March even when the new reading belongs to the next month.
        QCOMPARE(app->text("startDate"), "01-03-2024");
    }

    void rowsFollowTheSettingsAndTheBands()
    {
        Diary app;
        // Switches the display to the 12-hour clock, where 00:15 reads 12:15 AM and 12:15 reads
        // 12:15 PM.
        User::current()->setTimeset(0);
        store("2024-03-15 12:15", 70);
        store("2024-03-15 00:15", 69.5);
        store("2024-03-14 ", 181);
        // Notes of a single blank count as none: the rows below have no text for them between the
        // date and the amount.
        app.rows("update Glucose set notes = ' '");
        app.openDiary();
        const auto rows = app->findAll("readings/row");
        QCOMPARE(app->texts(rows[0]), QStringList({"15-03-2024 / 12:15 PM\nBefore the meal", "70 mg/dl"}));
        QCOMPARE(app->texts(rows[1]), QStringList({"15-03-2024 / 12:15 AM\nBefore the meal", "69.5 mg/dl"}));
        QCOMPARE(app->texts(rows[2]).first(), "14-03-2024\nBefore the meal");
        // Reads the colour anew at each call, so the same row items can be checked before and
        // after the bands change.
        const auto tint = [&](int row) { return rows[row]->property("decoratorColor").value<QColor>(); };
        QCOMPARE(tint(0), QColor(0x009933));
        QCOMPARE(tint(1).alpha(), 0);

        // Widens the band that starts at 0 so that it takes in 70. The manager has to be disposed
        // of and fetched again to pick this up. In between the row has no tint, and the new colour
        // may take a moment to arrive.
        app.rows("update GlucoseRate set max = 200 where min = 0");
        GlucoseRateManager::dispose();
        QCOMPARE(tint(0).alpha(), 0);
        GlucoseRateManager::getInstance();
        QTRY_COMPARE(tint(0), QColor(0x0066CC));

        app.editRow(1);
        QCOMPARE(app->text("value") + ' ' + app->text("time"), "69.5 12:15 AM");
    }

    void theValueIsTypedInThePatientsUnit()
    {
        Diary app({.kind = DeviceProfile::Kind::Tablet});
        app.openDiary();
        app->tap("add");
        // In mg/dl the field takes whole numbers. Once the unit has changed underneath the open
        // editor, the same field has to accept 5.6, and the date has to show the new separator.
        QVERIFY(app->item("value")->inherits("mobileframework::IntegerInput"));

        // As the settings do, which a tablet opens over the editor.
        app.open("about");
        User::current()->setUnit(1);
        framework::DateFormatter::setSeparator(".");
        app->pressBack();
        pickNumber(*app, "value", "5.6");
        QCOMPARE(app->text("date"), "15.03.2024");
        app.save();
        QCOMPARE(app->text("endDate"), "15.03.2024");
        QCOMPARE(app->text("amount"), "5.6 mmol/l");
    }

    // With 0 to 120 giving 2 units and 121 to 200 giving 4, a value of 300 proposes nothing and
    // 150 proposes 4. That 4 stays when the value becomes 100, because the field is no longer
    // empty. A typed 3 stays as well. Entering 0 empties the field, a value of 0 proposes nothing,
    // and 100 then proposes 2.
    void insulinIsProposedOnlyWhileThereIsNone()
    {
        Diary app;
        app.rows("insert into InsulineRate (min, max, units) values (0, 120, 2), (121, 200, 4)");
        // Loads the rates just inserted into the manager from which the editor takes its
        // proposals.
        InsulineRateManager::getInstance()->getAllEntities(InsulineRate::staticType());
        app.openDiary();
        app->tap("add");
        const std::array<const char*, 3> steps[] = {
            {"value", "300", ""},  {"value", "150", "4"}, {"value", "100", "4"}, {"insulin", "3", "3"},
            {"value", "150", "3"}, {"insulin", "0", ""},  {"value", "0", ""},    {"value", "100", "2"},
        };
        for (const auto& [field, typed, units] : steps) {
            pickNumber(*app, field, typed);
            QCOMPARE(app->text("insulin"), units);
        }
    }

    void anEditorThatIsLeftOrChangesNothingWritesNothing()
    {
        Diary app;
        // Seconds in the time and a line break of two characters are details that a field could
        // drop or rewrite. An unchanged save has to leave them as they are.
        store("2024-03-15 08:00:30", 90);
        app.rows("update Glucose set notes = ?", {"two\r\nlines"});
        const auto before = app.rows("select * from Glucose");
        app.openDiary();
        // The empty entry stands for the device's own back key. Each way out is tried both for a
        // new reading and for an existing one.
        for (const QString way : {"cancel", "backButton", ""}) {
            for (const bool adds : {true, false}) {
                adds ? app->tap("add") : app.editRow(0);
                pickNumber(*app, "value", "250");
                way.isEmpty() ? app->pressBack() : app->tap(way);
                app.waitForList();
                QCOMPARE(app.listed(), "90");
            }
        }

        app.editRow(0);
        app->tap("tab1");
        app.save();
        QCOMPARE(app.lastSlot(), USER_SLOT);
        // The comparison covers all columns, so the upload state must not have changed either: a
        // save without changes does not mark the row for sending.
        QCOMPARE(app.rows("select * from Glucose"), before);
    }

    void savingTwiceGivesOneReading()
    {
        Diary app;
        app.openDiary();
        app.beginReading("101");
        // The failed insert must show an error, keep the editor and its value, and still give the
        // SIM slot back.
        app.breakDatabase("insert", "Glucose");
        app->tap("save");
        QVERIFY(!app->takeError().isEmpty());
        QCOMPARE(app->text("value"), "101");
        QCOMPARE(app.lastSlot(), USER_SLOT);

        app.mendDatabase();
        // The slow switch keeps the first save under way while the second click arrives.
        app.device->simSlots().switchTime = 1s;
        const auto list = app->waitForView<GlucoseEditView>()->manager()->entities();
        QQuickItem* save = app->item("save");
        for (int tap = 0; tap < 2; ++tap)
            QTest::mouseClick(app->window(), Qt::LeftButton, {}, TestWindow::centerOf(save));
        app.waitForList();
        app.waitForUploads();
        // The failed attempt and the two clicks together leave one reading in the manager's list,
        // in the diary and on the back end.
        QCOMPARE(list->length(), 1);
        QCOMPARE(app.listed(), "101");
        QCOMPARE(app.sent(), "101.0");
    }

    void aSaveOutlivesItsScreens()
    {
        Diary app;
        app.openDiary();
        app.device->simSlots().switchTime = 1s;
        app.beginReading("102");
        // The editor is left while the save still waits a second for its slot. The reading must be
        // stored and listed all the same.
        app->tap("save");
        app->pressBack();
        QTRY_COMPARE(app.listed(), "102");
        app.waitForUploads();

        // The back end stores the reading but withholds its answer. Meanwhile editor and list are
        // both closed, and the slot stays on the dedicated network.
        app.gateway.once("SaveEntity").holdAfterStoring();
        app.beginReading("103");
        app->tap("save");
        app->navigator()->popToFirstView();
        QTRY_COMPARE(app.gateway.heldCount(), 1);
        QCOMPARE(app.lastSlot(), "switchDedicatedNetworkSlot");
        QCOMPARE(app.sent(), "102.0, 103.0");

        // The list is read before the back end has told the reading's key.
        app.openDiary();
        QCOMPARE(app.listed(), "103 102");
        // The edit begins before the reading's key is known here, and the answer is released only
        // after the second save. The change must still reach the same record: 103 becomes 104,
        // with no third record.
        app.editRow(0);
        pickNumber(*app, "value", "104");
        app.save();
        app.gateway.release();
        app.waitForUploads();
        QCOMPARE(app.sent(), "102.0, 104.0");
        QTRY_COMPARE(app.lastSlot(), USER_SLOT);
    }

    void aReadingTypedWhileTheBackEndIsDownArrivesOnce()
    {
        Diary app;
        app.openDiary();
        app.gateway.stop();
        app.beginReading("88");
        app.save();
        QCOMPARE(app.listed(), "88");
        QTRY_COMPARE(app.lastSlot(), USER_SLOT);
        QVERIFY(!app->hasPopup());
        // State 2 marks a stored reading that still has to be uploaded. The user gets no popup
        // about the back end being down.
        QCOMPARE(app.value("select mobileentitystate from Glucose"), 2);

        app.gateway.start();
        // The first start delivers the waiting reading, the second shows that it is not sent
        // again.
        for (int start = 0; start < 2; ++start) {
            app.restart();
            app.waitForMenus();
            app.waitForUploads();
        }
        QCOMPARE(app.sent(), "88.0");
    }

    void aFailedDeleteIsShownAndAVanishedRowIsNotReportedAsSaved()
    {
        Diary app({.kind = DeviceProfile::Kind::Tablet});
        store("2024-03-15 08:00", 90);
        app.openDiary();
        app.editRow(0);
        pickNumber(*app, "value", "91");

        // On the tablet a second diary can open over the editor, which stays beneath with 91 typed
        // in.
        const auto deleteInAnotherDiary = [&] {
            app.openDiary();
            app->tap("readings/row");
            app->tap("menuButton");
            app->tap("menuDelete");
            app->tap("ok");
        };
        app.breakDatabase("delete", "Glucose");
        deleteInAnotherDiary();
        QVERIFY(!app->takeError().isEmpty());
        QCOMPARE(app.listed(), "");
        app->pressBack();
        app.mendDatabase();
        deleteInAnotherDiary();
        app->tap("backButton");

        // The row behind the editor is gone by now, so the save has nothing to update. It must say
        // so and keep the typed value.
        app->tap("save");
        QCOMPARE(app->takeMessage(), qtTrId("recordsaver.recordgone"));
        QCOMPARE(app->text("value"), "91");
    }

    void aMeterReadingReachesTheEditorAndTheBackEndOnce()
    {
        Diary app;
        // The rate would propose 2 units for 143. The insulin field is nevertheless expected to
        // stay empty after the meter read, which is why time and insulin together give just
        // "13:58".
        app.rows("insert into InsulineRate (min, max, units) values (0, 200, 2)");
        InsulineRateManager::getInstance()->getAllEntities(InsulineRate::staticType());
        app.giveMeter({13, 58}, 143);
        app.openDiary();
        app->tap("add");
        pickNumber(*app, "carbohydrates", "30");
        app->tap("readMeter");
        QTRY_COMPARE(app->text("value"), "143");
        QCOMPARE(app->text("time") + app->text("insulin"), "13:58");
        app.save();
        app.waitForUploads();
        QCOMPARE(app.listed(), "143");
        const QString columns = "printf('%s %g %g', time, value, carbohydrates)";
        QCOMPARE(app.sent(columns), "13:58 143 30");

        app.editRow(0);
        // The meter has nothing new this time. The button becoming enabled again marks the end of
        // the read, and the value must be unchanged.
        app->tap("readMeter");
        QTRY_VERIFY(app->item("readMeter")->isEnabled());
        QCOMPARE(app->text("value"), "143");

        // The reading that was being edited stays as it is, here and on the back end.
        app.giveMeter({14, 4}, 151);
        // The new record turns the editor to a reading of its own, and the carbohydrates in the
        // editor go along: 151 is sent with 30, as 143 was.
        app->tap("readMeter");
        QTRY_COMPARE(app->text("value"), "151");
        app.save();
        app.waitForUploads();
        QCOMPARE(app.listed(), "151 143");
        QCOMPARE(app.sent(columns), "13:58 143 30, 14:04 151 30");
        // Two different positive ids show that each row has received its own key.
        QCOMPARE(app.value("select count(distinct id) from Glucose where id > 0"), 2);
    }

    void anAutomaticReadReachesTheEditorAndTheBackEndOnce_data()
    {
        QTest::addColumn<DeviceProfile::Kind>("kind");
        QTest::newRow("phone") << DeviceProfile::Kind::Phone;
        QTest::newRow("tablet") << DeviceProfile::Kind::Tablet;
    }

    void anAutomaticReadReachesTheEditorAndTheBackEndOnce()
    {
        QFETCH(DeviceProfile::Kind, kind);
        Diary app({.kind = kind});
        auto& link = app.device->bluetooth();
        // Shortens the service's second to a millisecond, so that the polls awaited below come
        // quickly.
        link.serviceSecond = 1ms;
        app.open("settings");
        app->tap("bluetooth");
        pickEntry(*app, "glucosemeter", platform::SimulatedMeter::NAME);
        app->tap("save");
        app->waitForView<UserView>();
        app->pressBack();
        // The depth of the navigation before any reading arrives, as the base for the count
        // further down.
        const int home = app->navigator()->length();

        app.giveMeter({13, 58}, 143);
        app->waitForView<GlucoseEditView>();
        QCOMPARE(app->text("value") + ' ' + app->text("time"), "143 13:58");
        pickNumber(*app, "insulin", "3");
        app.save();
        app.waitForUploads();
        QCOMPARE(app.listed(), "143");
        QCOMPARE(app.sent("printf('%g %g', value, insulineunits)"), "143 3");

        // A second load of the data gives the link a new adapter, and the reader follows it.
        const auto polls = [&link] { return link.meter.requests.size(); };
        Halvena::loadAllData();
        QTRY_VERIFY(link.isServiceRunning() && !link.isServicePaused());
        // More than two further requests show that the reader is polling again after the reload,
        // before the next record is put on the meter.
        const qsizetype before = polls();
        QTRY_VERIFY(polls() > before + 2);
        app.giveMeter({14, 4}, 151);
        app->waitForView<GlucoseEditView>();
        QCOMPARE(app->text("value"), "151");
        // More than four further polls go by with the same record on the meter. The number of open
        // views must not grow with them.
        const qsizetype shown = polls();
        QTRY_VERIFY(polls() > shown + 4);
        QCOMPARE(app->navigator()->length(), home + 3);
        // Cancelling drops only what was typed in the editor. The meter reading is already in the
        // table, so it is listed and goes out with the next sync, without insulin.
        app->tap("cancel");
        app.waitForList();
        QCOMPARE(app.listed(), "151 143");
        app.fireTimer("syncTimer");
        app.waitForUploads();
        QCOMPARE(app.sent("printf('%s %g %g', time, value, insulineunits)"), "13:58 143 3, 14:04 151 0");
        QCOMPARE(app.value("select count(*) from Glucose"), 2);
    }

    void theMeterDoesNotOverwriteWhatIsBeingSaved()
    {
        Diary app;
        app.giveMeter({13, 58}, 143);
        app.openDiary();
        app.beginReading("77");
        // The meter answers after 100 ms, while the save waits 2500 ms for its slot. The answer
        // must not replace the 77 being saved; 143 becomes a row of its own.
        app.device->bluetooth().reportTime = 100ms;
        app.device->simSlots().switchTime = 2500ms;
        QQuickItem* save = app->item("save");
        for (const QQuickItem* button : {app->item("readMeter"), save})
            QTest::mouseClick(app->window(), Qt::LeftButton, {}, TestWindow::centerOf(button));
        app.waitForList();
        QCOMPARE(app.listed(), "77 143");
    }

    void withoutBluetoothTheMeterButtonSaysSo()
    {
        Diary app({.system = DeviceProfile::System::Ios});
        app.openDiary();
        app->tap("add");
        app->tap("readMeter");
        QCOMPARE(app->takeMessage(), qtTrId("bluetoothmanager.notsupported"));
    }

    void openedOnAMeterReadingItCompletesThatRow()
    {
        Diary app;
        // A row that is stored but not yet uploaded: state 2 and no key. The event refers to it by
        // its rowid.
        app.rows("insert into Glucose (mobileentitystate, id, date, time, value) "
                 "values (2, 0, '2024-03-15', '13:58', 143)");
        app->navigator()->pushView<GlucoseView>(QVariant::fromValue(
            GlucoseMeterEvent{app.value("select rowid from Glucose").toInt(), {2024, 3, 15}, {13, 58}, 143}));
        QCOMPARE(app->text("value") + ' ' + app->text("time"), "143 13:58");

        // Uploads the row while the editor is open on it. The later save must then update that
        // same record, so that the back end ends with one reading, complete with insulin.
        app.fireTimer("syncTimer");
        app.waitForUploads();
        pickNumber(*app, "insulin", "3");
        app.save();
        app.waitForUploads();
        QCOMPARE(app.listed(), "143");
        QCOMPARE(app.sent("printf('%g %g', value, insulineunits)"), "143 3");
    }

    void aLongListBuildsOnlyTheRowsInSightAndComesBackToTheEditedOne()
    {
        Diary app;
        // One reading per minute: i / 1440 gives the day and i * 60 seconds the time, so 1441
        // becomes 2 March 00:01. The last, 20000, falls on 14 March 21:20, so all lie within the
        // filter's default days.
        app.rows(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 20000) "
            "insert into Glucose (mobileentitystate, date, time, value) select 0, "
            "date('2024-03-01', (i / 1440) || ' days'), strftime('%H:%M', i * 60, 'unixepoch'), 100 from n");
        app.openDiary();
        QCOMPARE(app->property("readings", "count"), 20000);
        auto* rows = app->property("readings", "listView").value<QQuickItem*>();
        // Counts the items the list has really built, which has to stay small however many
        // readings there are.
        QVERIFY(rows->property("contentItem").value<QQuickItem*>()->childItems().size() < 30);

        // Mode 0 puts row 12000 at the top of the view, so the row edited next is the third from
        // there.
        QMetaObject::invokeMethod(rows, "positionViewAtIndex", Q_ARG(int, 12000), Q_ARG(int, 0));
        app.editRow(2);
        pickNumber(*app, "value", "222");
        app.save();
        // Seeing 222 between its neighbours shows that the list has come back to that place, since
        // from the top of the list the row would be out of sight.
        QVERIFY(app.listed().contains("100 222 100"));
    }
};

// The class with Q_OBJECT is declared in this source file, so the code that moc generates for it
// is included at the end.
QTEST_MAIN(DiaryTest)
#include "DiaryTest.moc"

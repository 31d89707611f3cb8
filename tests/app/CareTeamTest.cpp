/*
 * Runs the whole application against a back end that the test controls, and follows alerts,
 * questions and prescriptions from the back end's rows to the local database, the device's
 * notifications, the screens and the replies. Two databases are in play: app.gateway reads and
 * writes the back end, while app.value and app.rows work on the device's own. Rows posted before
 * logIn come with that login; later changes arrive through a restart or the reloginTimer. The
 * clock is shared by the process and decides which notifications are due, so each test starts at
 * NOON and moves it on by hand.
 */
#include "amf/Value.h"
#include "app/Halvena.h"
#include "app/framework/LocaleManager.h"
#include "app/model/User.h"
#include "app/view/alert/AlertManager.h"
#include "app/view/prescription/PrescriptionSyncManager.h"
#include "app/view/prescription/PrescriptionView.h"
#include "app/view/unansweredalert/UnansweredAlertManager.h"
#include "framework/datamanager/cloud/RemoteService.h"
#include "platform/Clock.h"
#include "support/TestApplication.h"

#include <QSignalSpy>
#include <QTest>

#include <ctime>

using namespace app;
using platform::Clock;
using platform::DeviceProfile;
using platform::Notification;
using testsupport::TestApplication;
using testsupport::TestGateway;

namespace {

constexpr char QUERY[] = "GetDynamicEntities";
const QDateTime NOON(QDate(2030, 3, 10), QTime(12, 0));
// An alert's id is appended to INFO when it merely informs and to RESPONSE when it asks a
// question, so question 11 ends in "RESPONSE_11". WELCOME takes no id.
const QString INFO = "HALVENA_NOTIFICATION_CODE_INFO_";
const QString RESPONSE = "HALVENA_NOTIFICATION_CODE_RESPONSE_";
const QString WELCOME = "HALVENA_NOTIFICATION_CODE_NOW_";

/// Gives the patient rows of a table of the back end, written as SQL's values.
void post(TestApplication& app, const QString& table, const QString& columns, const QString& values)
{
    // Puts user 7 before each row: "(11), (12)" for alertid become the rows (7, 11) and (7, 12).
    // All three texts go into one call of arg(), so a place marker that happened to stand in the
    // values would not be filled in turn.
    app.gateway.execute(
        QString("insert into %1 (userid, %2) select 7, * from (values %3)").arg(table, columns, values));
}

/// Two questions that fire at one o'clock and await an answer.
void postQuestions(TestApplication& app)
{
    // The alert rows give the notifications and the texts, the unansweredalert rows the entries on
    // the list of open questions. A test that adds a question to both places has to post both
    // rows.
    post(app, "alert", "id, date, time, question",
         "(11, '2030-03-10', '13:00', 'Insulin?'), (12, '2030-03-10', '13:00', 'Feet?')");
    post(app, "unansweredalert", "alertid", "(11), (12)");
}

/// Starts the application anew after the care team has changed its alerts and prescriptions.
void logInAgain(TestApplication& app, const QString& date = "2030-03-10")
{
    // The application compares these two dates with its own to see whether alerts and
    // prescriptions have changed. A restart without new dates normally leaves the alerts as they
    // were last downloaded.
    app.gateway.execute("update user set lastalertdate = ?, lastprescriptiondate = ?", {date, date});
    app.restart();
    app.waitForMenus();
}

bool tapNotification(TestApplication& app, const QString& code)
{
    // The clock stays at one o'clock afterwards. A second call in the same test sets the same time
    // again and only has to tap.
    Clock::set(NOON.addSecs(3600));
    app.device->notifications().fireDue();
    return app.device->notifications().tap(code);
}

QString replies(TestApplication& app)
{
    // Gives pairs of alert id and answer such as "11:1 12:0", where 1 is yes and 0 is no. With no
    // reply stored, SQL's null turns into the empty string.
    return app.gateway.value("select group_concat(alertid || ':' || response, ' ') from alertreply")
        .toString();
}

void openUnansweredAlerts(TestApplication& app)
{
    // Needs the main menu and at least one open question, since with none the menu has no such
    // total.
    app->item("totalUnansweredAlerts");
    app.open("prescription");
    app->tap("unansweredAlerts");
    app->item("question");
}

QStringList valuesOf(const QList<QQuickItem*>& items, const char* property)
{
    QStringList values;
    for (const QQuickItem* item : items)
        values.append(item->property(property).toString());
    return values;
}

/// Opens a list from the prescription menu, and comes back.
QStringList readList(TestApplication& app, const QString& kind)
{
    app->tap(kind);
    app->item("lstPrescriptions");
    const QStringList labels = valuesOf(app->findAll("lstPrescriptions/row"), "label");
    app->tap("backButton");
    return labels;
}

} // namespace

class CareTeamTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each of its data rows, so the time is fixed before a
    // TestApplication is built.
    void init() { Clock::set(NOON); }
    void cleanup() { Clock::reset(); }

    void aLoginSchedulesTheAlertsThatAreStillToCome()
    {
        TestApplication app;
        // Row 1 repeats every 24 hours since yesterday. Row 2 has its date written day first and a
        // blank question, which counts as none. Row 3 was over yesterday, rows 4 and 5 name no
        // readable moment, and row 6 was due at seven this morning.
        post(app, "alert", "id, date, time, frequence, iconType, question",
             "(1, '2030-03-09', '08:15:40', 24, 4, 'Well?'), (2, '11-03-2030', '09:00', 0, 6, ' '),"
             "(3, '2030-03-09', '23:59', 0, 0, null), (4, 'soon', '09:00', 24, 0, null),"
             "(5, '2030-03-11', 'early', 0, 0, null), (6, '2030-03-10', '07:00', 0, 1, null)");
        app.gateway.execute("update alert set title = 'Title', message = 'Text', vibrate = 0,"
                            "vibratecontinuously = 1, notificationnumber = 3 where id = 1");
        app.logIn();

        auto& notifications = app.device->notifications();
        notifications.fireDue();
        // Row 6 is five hours late but still of today, so it is shown at once, whereas row 3 of
        // the day before is dropped.
        QCOMPARE(notifications.shown().keys(), QStringList{INFO + "6"});
        const auto scheduled = notifications.scheduled();
        // Here and below the expected keys stand in alphabetical order, so INFO comes before NOW
        // and NOW before RESPONSE.
        QCOMPARE(scheduled.keys(), QStringList({INFO + "2", WELCOME, RESPONSE + "1"}));
        // The fire date is the alert's own first turn, though it is past, because the repetition
        // carries it on from there. Its seconds are cut: 08:15:40 becomes 08:15.
        const Notification question{.title = "Title",
                                    .body = "Text",
                                    .icon = Notification::Icon::Flag,
                                    .badgeNumber = 3,
                                    .playSound = true,
                                    .repeatUntilAcknowledged = true,
                                    .hasAction = true,
                                    .actionLabel = "Answer",
                                    .actionData = 1,
                                    .fireDate = QDateTime(QDate(2030, 3, 9), QTime(8, 15)),
                                    .repeatInterval = Notification::RepeatInterval::Hour,
                                    .repeatMultiple = 24};
        QCOMPARE(scheduled[RESPONSE + "1"], question);
        QCOMPARE(scheduled[INFO + "2"].icon, Notification::Icon::Message);
        QCOMPARE(scheduled[WELCOME].fireDate, NOON.addSecs(5));
        // Alerts that cannot be scheduled are stored all the same.
        QCOMPARE(app.value("select group_concat(id) from Alert"), "1,2,3,4,5,6");

        // Neither of these asks anything, so a tap on them must open no popup.
        QVERIFY(tapNotification(app, WELCOME) && tapNotification(app, INFO + "6"));
        QVERIFY(!app->hasPopup());
    }

    void aLaterDownloadWithdrawsAndRewritesAlerts()
    {
        TestApplication app;
        postQuestions(app);
        post(app, "alert", "id, date, time", "(13, '2030-03-11', '09:00')");
        app.logIn();
        QVERIFY(app.device->notifications().scheduled().contains(INFO + "13"));
        // Each alert leaves the schedule in another way: 11 is withdrawn, 12 turns from a question
        // into information, and 13 moves to a day that is over.
        app.gateway.execute("update alert set addalert = 0 where id = 11");
        app.gateway.execute("update alert set question = null where id = 12");
        app.gateway.execute("update alert set date = '2030-03-09' where id = 13");
        app.restart();
        app.waitForMenus();
        // The dates in the user row have not moved yet, so alerts and prescriptions are not
        // fetched a second time. The unanswered alerts have no such date and come with both
        // logins.
        QCOMPARE(app.gateway.count(QUERY, "alert"), 1);
        QCOMPARE(app.gateway.count(QUERY, "prescriptionpill"), 1);
        QCOMPARE(app.gateway.count(QUERY, "unansweredalert"), 2);

        logInAgain(app);
        // Question 12 now has an INFO code, so its old RESPONSE notification has to be cancelled
        // and not merely overwritten.
        QCOMPARE(app.device->notifications().scheduled().keys(), QStringList({INFO + "12", WELCOME}));
        QCOMPARE(app.value("select lastalertdate || lastprescriptiondate from User"), "2030-03-102030-03-10");
    }

    void aChangeLaterOnTheDayOfTheLastDownloadArrives()
    {
        TestApplication app;
        Clock::set(QDateTime(QDate(2030, 3, 10), QTime(8, 0)));
        post(app, "prescriptionbasalinsulin", "insulinname, dose", "('Slow 30', 18)");
        app.gateway.execute("update user set lastprescriptiondate = '2030-03-10'");
        app.logIn();
        // The change leaves lastprescriptiondate as it was, because that date names a day and no
        // hour. A download made on that same day therefore cannot count as final.
        app.gateway.execute("update prescriptionbasalinsulin set dose = 20");
        Clock::set(QDateTime(QDate(2030, 3, 10), QTime(15, 0)));
        app.restart();
        app.waitForMenus();
        app.open("prescription");
        QCOMPARE(readList(app, "basalInsulin"),
                 QStringList{"Doctor: \nPrescribed on:  / \nInsulin: Slow 30\nDose (units): 20.0, Time: "});

        // Downloaded on a later day than the back end's change, the list is up to date.
        Clock::set(QDateTime(QDate(2030, 3, 12), QTime(9, 0)));
        app.restart();
        app.waitForMenus();
        app.restart();
        app.waitForMenus();
        // One download at eight, one at three in the afternoon and one on the 12th make three. The
        // second start on the 12th finds its data newer than the change and asks for none.
        QCOMPARE(app.gateway.count(QUERY, "prescriptionbasalinsulin"), 3);
    }

    void anOlderDownloadAnsweredLateBringsNothingBack()
    {
        TestApplication app;
        post(app, "prescriptionbasalinsulin", "insulinname, dose", "('Slow 30', 18)");
        app.logIn();
        app.gateway.execute("update user set lastprescriptiondate = '2030-03-10'");
        // The first of two downloads is held back with the prescription still in it, so that the
        // second one overtakes it.
        app.gateway.once(QUERY, "prescriptionbasalinsulin").holdAfterStoring();
        app.fireTimer("reloginTimer");
        QTRY_COMPARE(app.gateway.heldCount(), 1);

        // A prescription whose situation is 'I' is no longer kept on the device, so the newer
        // download empties the table.
        app.gateway.execute("update prescriptionbasalinsulin set situation = 'I'");
        app.gateway.execute("update user set lastprescriptiondate = '2030-03-11'");
        app.fireTimer("reloginTimer");
        QTRY_COMPARE(app.value("select count(*) from PrescriptionBasalInsulin"), 0);
        QTRY_COMPARE(app.value("select lastprescriptiondate from User"), "2030-03-11");
        app.gateway.release();
        QTRY_COMPARE(app.gateway.heldCount(), 0);
        // Nothing is supposed to change when the late answer comes, so there is no event to wait
        // for; the pause gives it time to do harm if it could.
        QTest::qWait(300);
        QCOMPARE(app.value("select count(*) from PrescriptionBasalInsulin"), 0);
        QCOMPARE(app.value("select lastprescriptiondate from User"), "2030-03-11");
    }

    void aDeletedQuestionStopsAsking()
    {
        TestApplication app;
        postQuestions(app);
        // An hourly question stays scheduled after each turn, so it would go on asking unless the
        // download cancels it.
        app.gateway.execute("update alert set frequence = 1 where id = 11");
        app.logIn();
        QVERIFY(app.device->notifications().scheduled().contains(RESPONSE + "11"));
        // The row is gone from the back end rather than marked, so the application can tell only
        // from its absence that the alert must go.
        app.gateway.execute("delete from alert where id = 11");
        app.gateway.execute("delete from unansweredalert where alertid = 11");
        logInAgain(app);

        QCOMPARE(app.device->notifications().scheduled().keys(), QStringList({WELCOME, RESPONSE + "12"}));
        QCOMPARE(app.value("select group_concat(id) from Alert"), "12");
        QCOMPARE(app->text("totalUnansweredAlerts"), "1");
    }

    void aDownloadKeepsTheScheduleOfAnUnchangedQuestion()
    {
        TestApplication app;
        auto& notifications = app.device->notifications();
        const QDate newYearsEve(2030, 12, 31);
        Clock::set(QDateTime(newYearsEve, QTime(8, 0)));
        // Question 31 is asked once this morning; question 32 has been asked daily since the
        // evening before.
        post(app, "alert", "id, date, time, frequence, question",
             "(31, '2030-12-31', '09:00', 0, 'Breakfast?'), (32, '2030-12-30', '20:00', 24, 'Feet?')");
        post(app, "unansweredalert", "alertid", "(31)");
        app.logIn();
        Clock::set(QDateTime(newYearsEve, QTime(9, 0)));
        notifications.fireDue();
        QVERIFY(notifications.tap(RESPONSE + "31"));
        app->tap("ok");
        QTRY_COMPARE(replies(app), "31:1");

        // Asked once, the one-off is not asked again by an afternoon's download.
        Clock::set(QDateTime(newYearsEve, QTime(15, 0)));
        // The download brings question 31 again, and its nine o'clock is still of today. Treated
        // as a new alert it would be shown at once, so the application has to see that nothing
        // about it has changed.
        logInAgain(app, "2030-12-31");
        QCOMPARE(app.gateway.count(QUERY, "alert"), 2);
        notifications.fireDue();
        QVERIFY(!notifications.shown().contains(RESPONSE + "31"));
        QVERIFY(!notifications.scheduled().contains(RESPONSE + "31"));

        // The daily turn that came while the application was closed is still asked after the next start.
        app.stop();
        Clock::set(QDateTime(newYearsEve, QTime(21, 0)));
        // The new date forces a third download at the start, after the eight o'clock turn has
        // passed but before it has been shown. Scheduling question 32 afresh from the next turn
        // would lose this one.
        app.gateway.execute("update user set lastalertdate = '2031-01-01'");
        app.start();
        app.waitForMenus();
        QCOMPARE(app.gateway.count(QUERY, "alert"), 3);
        notifications.fireDue();
        QVERIFY(notifications.shown().contains(RESPONSE + "32"));
        // The fire date is still that of the first turn, which shows that the download has left
        // the schedule alone.
        QCOMPARE(notifications.scheduled()[RESPONSE + "32"].fireDate,
                 QDateTime(QDate(2030, 12, 30), QTime(20, 0)));
    }

    void aQuestionAnsweredDuringTheDownloadIsNotListedAgain()
    {
        TestApplication app;
        postQuestions(app);
        app.logIn();
        // The held answer was made while question 11 was still open, so it lists a question that
        // is answered before the answer arrives.
        app.gateway.once(QUERY, "unansweredalert").holdAfterStoring();
        app.fireTimer("reloginTimer");
        QTRY_COMPARE(app.gateway.heldCount(), 1);
        QVERIFY(tapNotification(app, RESPONSE + "11"));
        app->tap("ok");
        QTRY_COMPARE(replies(app), "11:1");
        QTRY_COMPARE(app->text("totalUnansweredAlerts"), "1");

        app.gateway.release();
        QTRY_COMPARE(app.gateway.heldCount(), 0);
        QTest::qWait(300);
        // Storing the late list as it came would bring 11 back, and the user could answer it
        // twice.
        QCOMPARE(app.value("select group_concat(alertid) from UnansweredAlert"), "12");
        QCOMPARE(app->text("totalUnansweredAlerts"), "1");
        openUnansweredAlerts(app);
        // With a single question left, one tap on send is enough.
        app->tap("send");
        app->waitForView<PrescriptionView>();
        QCOMPARE(replies(app), "11:1 12:1");
    }

    void daysAndTimesSentAsMomentsKeepTheirDayAndTimeWestOfGreenwich()
    {
        // In this notation a positive number lies west of Greenwich, so local time is three hours
        // behind UTC. The C library takes up the changed variable with tzset.
        qputenv("TZ", "BRT3");
        tzset();
        TestApplication app;
        post(app, "alert", "id, date, time, question", "(41, '2030-03-10', '13:00', 'Lunch?')");
        post(app, "prescriptionbasalinsulin", "insulinname, dose, date, time, insulintime",
             "('Slow 30', 18, '2030-03-01', '10:00', '22:00')");
        // This moment is nine in the evening of 9 March in local time. Converting it would move
        // the alert to the day before, so its day has to be read in UTC.
        const QDateTime midnight(QDate(2030, 3, 10), QTime(0, 0), Qt::UTC);
        app.gateway.once(QUERY, "alert").answerWithMember(0, "date", midnight);
        // This replaces the 22:00 of the row. Read in local time, it would come out as 05:00 and
        // not as 08:00.
        app.gateway.once(QUERY, "prescriptionbasalinsulin")
            .answerWithMember(0, "insulintime", QDateTime(QDate(1970, 1, 1), QTime(8, 0), Qt::UTC));
        app.logIn();

        QCOMPARE(app.device->notifications().scheduled()[RESPONSE + "41"].fireDate,
                 QDateTime(QDate(2030, 3, 10), QTime(13, 0)));
        app.open("prescription");
        QVERIFY(readList(app, "basalInsulin").first().endsWith("Time: 08:00"));
        qunsetenv("TZ");
        tzset();
    }

    void aQuestionThatTheDeviceLacksBringsTheAlertsInTheSameLogin()
    {
        TestApplication app;
        postQuestions(app);
        app.logIn();
        // The date of the last alert change is left alone, so nothing but the unknown id 13 on the
        // list of open questions can tell the application that an alert is lacking.
        post(app, "alert", "id, date, time, question", "(13, '2030-03-11', '13:00', 'Meals?')");
        post(app, "unansweredalert", "alertid", "(13)");
        app.restart();
        app.waitForMenus();

        QCOMPARE(app.gateway.count(QUERY, "alert"), 2);
        QVERIFY(app.device->notifications().scheduled().contains(RESPONSE + "13"));
        openUnansweredAlerts(app);
        QCOMPARE(valuesOf(app->findAll("question"), "text"), QStringList({"Insulin?", "Feet?", "Meals?"}));
        // The extra download was not caused by a new date, and the stored date stays what the back
        // end says.
        QCOMPARE(app.value("select lastalertdate from User"), "2020-01-01");

        // Where the back end lacks it too, no further download helps.
        post(app, "unansweredalert", "alertid", "(14)");
        app.restart();
        app.waitForMenus();
        // One more attempt is made for question 14 and it ends there; the login must not go on
        // asking for an alert that never comes.
        QCOMPARE(app.gateway.count(QUERY, "alert"), 3);
    }

    void aQuestionSetInTheSpringGapIsAskedAfterIt()
    {
        // Summer time begins there on 31 March 2030, when 02:00 becomes 03:00.
        qputenv("TZ", "Europe/Rome");
        tzset();
        TestApplication app;
        Clock::set(QDateTime(QDate(2030, 3, 30), QTime(12, 0)));
        // 02:30 does not exist on the 31st, while 02:15 does exist on the day before. Only the
        // first of the two has to move.
        post(app, "alert", "id, date, time, frequence, question",
             "(51, '2030-03-31', '02:30', 0, 'Basal?'), (52, '2030-03-30', '02:15', 24, 'Feet?')");
        app.logIn();
        const auto scheduled = app.device->notifications().scheduled();
        // The question goes to the end of the gap, 03:00, and not to 03:30, which adding the
        // skipped hour would give.
        QCOMPARE(scheduled[RESPONSE + "51"].fireDate, QDateTime(QDate(2030, 3, 31), QTime(3, 0)));
        QCOMPARE(scheduled[RESPONSE + "52"].fireDate, QDateTime(QDate(2030, 3, 30), QTime(2, 15)));
        // This is the last minute before the gap; the next one is 03:00, when the question falls
        // due.
        Clock::set(QDateTime(QDate(2030, 3, 31), QTime(1, 59)));
        app.device->notifications().fireDue();
        QVERIFY(!app.device->notifications().shown().contains(RESPONSE + "51"));
        Clock::set(QDateTime(QDate(2030, 3, 31), QTime(3, 0)));
        app.device->notifications().fireDue();
        QVERIFY(app.device->notifications().shown().contains(RESPONSE + "51"));
        qunsetenv("TZ");
        tzset();
    }

    void aTappedQuestionIsAskedAsLastDownloadedAndAnswered()
    {
        TestApplication app;
        postQuestions(app);
        app.logIn();
        // The notification was scheduled with the old text, so the popup has to show the one from
        // the later download.
        app.gateway.execute("update alert set question = 'Both insulins?' where id = 11");
        logInAgain(app);
        app.open("about");

        QVERIFY(tapNotification(app, RESPONSE + "11"));
        QCOMPARE(app->text("message"), "Both insulins?");
        app->tap("cancel");
        // Cancel is an answer too: it sends a 0 and does not just close the popup.
        QTRY_COMPARE(replies(app), "11:0");

        // Without the local row the question can still be answered, so the id has to come from the
        // notification.
        app.rows("delete from Alert");
        QVERIFY(tapNotification(app, RESPONSE + "12"));
        app->tap("ok");
        QTRY_COMPARE(replies(app), "11:0 12:1");
        QVERIFY(!app->hasPopup());
    }

    void anAnswerFromANotificationThatCannotGoIsKeptAndSentLater_data()
    {
        QTest::addColumn<bool>("isAway");
        QTest::newRow("back end away") << true;
        QTest::newRow("refused") << false;
    }

    void anAnswerFromANotificationThatCannotGoIsKeptAndSentLater()
    {
        QFETCH(bool, isAway);
        TestApplication app;
        postQuestions(app);
        app.logIn();
        QCOMPARE(app->text("totalUnansweredAlerts"), "2");
        // Either the call finds no back end at all or the back end turns it down. The user must be
        // told the same in both cases.
        isAway ? app.gateway.stop() : app.gateway.once("SaveEntities", "AlertReply").refuse();
        QVERIFY(tapNotification(app, RESPONSE + "12"));
        app->tap("ok");
        QCOMPARE(app->takeMessage(), qtTrId("unansweredalertmanager.sendlater"));
        // The total falls although nothing has been sent: the kept answer counts as given, and the
        // question must not be put a second time.
        QCOMPARE(app->text("totalUnansweredAlerts"), "1");
        QCOMPARE(replies(app), "");

        // It goes with the next login, and is not asked on the list meanwhile.
        if (isAway)
            app.gateway.start();
        app.fireTimer("reloginTimer");
        QTRY_COMPARE(replies(app), "12:1");
        QCOMPARE(app.value("select group_concat(alertid) from UnansweredAlert"), "11");
        QVERIFY(tapNotification(app, RESPONSE + "11"));
        app->tap("cancel");
        QTRY_COMPARE(replies(app), "12:1 11:0");
        QTRY_COMPARE(app.value("select count(*) from UnansweredAlert"), 0);
        QVERIFY(!app->hasPopup());
        // When refused, the first attempt reached the back end and is counted with the two that
        // follow. When the back end was away, that attempt was never seen there.
        QCOMPARE(app.gateway.count("SaveEntities", "AlertReply"), isAway ? 2 : 3);
    }

    void aQuestionAnsweredOnAnotherDeviceIsNotAnsweredAgain()
    {
        TestApplication app;
        postQuestions(app);
        post(app, "alert", "id, date, time, question", "(13, '2030-03-10', '13:00', 'Meals?')");
        post(app, "unansweredalert", "alertid", "(13)");
        app.logIn();
        openUnansweredAlerts(app);
        QCOMPARE(app->findAll("question").size(), 3);

        // The other device has answered 11 and 12 meanwhile.
        app.gateway.execute("delete from unansweredalert where alertid in (11, 12)");
        // The list on the screen still has all three questions. The tap turns the first answer
        // from yes to no, so that the answers differ.
        app->tap(app->findAll("response").first());
        app->tap("send");
        app->waitForView<PrescriptionView>();
        QCOMPARE(app->takeMessage(), qtTrId("unansweredalertmanager.alreadyanswered"));
        // Only the reply to 13 is stored: answers to questions that are no longer open are left
        // out, and the rest of the same sending still goes.
        QCOMPARE(replies(app), "13:1");
        QVERIFY(tapNotification(app, RESPONSE + "12"));
        app->tap("ok");
        QCOMPARE(app->takeMessage(), qtTrId("unansweredalertmanager.alreadyanswered"));
        QCOMPARE(replies(app), "13:1");

        // The back end opens question 11 once more, so its earlier end on this device must not
        // keep it off the list.
        app.gateway.execute("insert into unansweredalert (userid, alertid) values (7, 11)");
        logInAgain(app);
        QCOMPARE(app->text("totalUnansweredAlerts"), "1");
        // An empty list is a valid answer and clears the local table; it must not be taken for a
        // failed download.
        app.gateway.execute("delete from unansweredalert");
        logInAgain(app);
        QCOMPARE(app.value("select count(*) from UnansweredAlert"), 0);
        QVERIFY(!app->find("totalUnansweredAlerts"));
    }

    void aQuestionShownBeforeARestartIsStillAsked()
    {
        TestApplication app;
        postQuestions(app);
        app.logIn();
        Clock::set(NOON.addSecs(3600));
        app.device->notifications().fireDue();
        // The notification stays on the device while the application goes away, so its tap reaches
        // a new run that has not shown it itself.
        app.restart();
        app.waitForMenus();

        QVERIFY(app.device->notifications().tap(RESPONSE + "12"));
        QCOMPARE(app->text("message"), "Feet?");
        app->tap("ok");
        QTRY_COMPARE(replies(app), "12:1");
    }

    void withoutNotificationsNoAlertIsAskedFor()
    {
        TestApplication app;
        app.device->notifications().supported = false;
        postQuestions(app);
        app.logIn();
        // Alerts are fetched for the sake of notifications. Where the device has none, the
        // download is left out and the date stays null.
        QCOMPARE(app.gateway.count(QUERY, "alert"), 0);
        QVERIFY(User::current()->lastalertdate().isNull());

        openUnansweredAlerts(app);
        // The texts come with the alerts, so the list has only the id to show.
        QCOMPARE(valuesOf(app->findAll("question"), "text").first(), "Your care team’s question no. 11");
    }

    void failedDownloadsLeaveTheOldDataAndMarkers_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("faults") << "fault";
        QTest::newRow("null") << "null";
        QTest::newRow("rows that cannot be stored") << "row";
    }

    void failedDownloadsLeaveTheOldDataAndMarkers()
    {
        QFETCH(QString, failure);
        TestApplication app;
        postQuestions(app);
        post(app, "prescriptionbasalinsulin", "dose", "(18)");
        app.logIn();
        app.gateway.execute("update prescriptionbasalinsulin set dose = 20");
        post(app, "prescriptionpill", "description", "('New')");
        post(app, "unansweredalert", "alertid", "(13)");
        // Spoils the next download of one table, once, with either a fault or a null in place of
        // the rows.
        const auto fail = [&](const QString& table) {
            TestGateway::Rule& rule = app.gateway.once(QUERY, table);
            failure == "null" ? rule.answerNull() : rule.fault();
        };
        fail("unansweredalert");
        if (failure == "row") {
            // Here the rows do arrive but the local database turns them down, so the failure
            // happens while storing and not while asking.
            app.rows("create trigger refuse before insert on Alert begin select raise(abort, 'full'); end");
            // A member that is no number no longer keeps a row out, and a replaced table loses its triggers.
            fail("prescriptionbasalinsulin");
        } else {
            fail("alert");
            fail("prescriptionbasalinsulin");
        }
        logInAgain(app);

        QCOMPARE(app->text("totalUnansweredAlerts"), "2");
        QVERIFY(!app->hasPopup());
        QCOMPARE(app.value("select dose from PrescriptionBasalInsulin"), 18);
        // The pills came through and are kept, even though another prescription table failed in
        // the same login.
        QCOMPARE(app.value("select description from PrescriptionPill"), "New");
        // One date covers all the prescription tables, so a single failure has to hold it back;
        // moving it would hide the missing part from the next login.
        QCOMPARE(app.value("select lastalertdate || lastprescriptiondate from User"), "2020-01-012020-01-01");
    }

    void aDownloadTakesOnlyItsObjectsAndNoNumberThatIsNotFinite()
    {
        TestApplication app;
        postQuestions(app);
        post(app, "prescriptionpill", "description", "('Metformin')");
        // SQLite reads 9e999 as infinity, since it is too large for a double.
        post(app, "prescriptionbasalinsulin", "insulinname, dose", "('Glargine', 10), ('Detemir', 9e999)");
        post(app, "prescriptionbolusinsulin", "insulinname, scale", "('Lispro', 10), ('Aspart', 4)");
        // A text, a number and a null are put before the real rows. They have to be skipped
        // without costing any of the rows behind them.
        for (const char* table : {"alert", "unansweredalert", "prescriptionpill"})
            app.gateway.once(QUERY, table).answerWithRowsBefore({"row", 5, QVariant()});
        // Member 0 is the row of Lispro, so its scale of 10 arrives as a value that is no number,
        // while Aspart keeps its 4.
        app.gateway.once(QUERY, "prescriptionbolusinsulin").answerWithMember(0, "scale", qQNaN());
        app.logIn();

        QCOMPARE(app->text("totalUnansweredAlerts"), "2");
        QCOMPARE(app.value("select group_concat(alertid) from UnansweredAlert"), "11,12");
        QCOMPARE(app.value("select group_concat(id) from Alert"), "11,12");
        QCOMPARE(app.device->notifications().scheduled().keys(),
                 QStringList({WELCOME, RESPONSE + "11", RESPONSE + "12"}));
        QCOMPARE(app.value("select group_concat(description) from PrescriptionPill"), "Metformin");
        // A null would make the whole joined text null and group_concat would pass over the row,
        // so ifnull is needed to see it.
        QCOMPARE(app.value("select group_concat(insulinname || ' ' || ifnull(dose, 'missing')) "
                           "from PrescriptionBasalInsulin"),
                 "Glargine 10.0,Detemir missing");
        QCOMPARE(app.value("select group_concat(insulinname || ' ' || ifnull(scale, 'missing')) "
                           "from PrescriptionBolusInsulin"),
                 "Lispro missing,Aspart 4.0");
        QCOMPARE(app.value("select lastalertdate || lastprescriptiondate from User"), "2020-01-012020-01-01");
    }

    void aMemberThatIsNoNumberIsMissingAndSpoilsNoOtherRow()
    {
        TestApplication app;
        // Three doses are unusable, each in its own way: a text, an infinity and, by the rule set
        // below on member 3, a date in place of the 8. Only Degludec has a proper one.
        post(app, "prescriptionbasalinsulin", "insulinname, dose, insulintime",
             "('Glargine', 'n/d', '22:00'), ('Detemir', 9e999, '07:00'), ('Degludec', 12, '08:00'), "
             "('Isophane', 8, '09:00')");
        post(app, "prescriptionbolusinsulin", "insulinname, scale, correctionfactor",
             "('Lispro', 'abc', 40)");
        // Food belongs to no single user, so it is written directly and not through post, which
        // adds a userid.
        app.gateway.execute("insert into food (name, unitid, carbohydrates) values ('Pear', 6, 'abc'), "
                            "('Rice', 6, 28)");
        app.gateway.once(QUERY, "prescriptionbasalinsulin")
            .answerWithMember(3, "dose", QDateTime({2030, 3, 1}, {8, 0}));
        const QVariant marker = app.gateway.value("select lastprescriptiondate from user");
        app.logIn();

        QCOMPARE(app.value("select group_concat(insulinname || ' ' || ifnull(dose, 'missing')) "
                           "from PrescriptionBasalInsulin"),
                 "Glargine missing,Detemir missing,Degludec 12.0,Isophane missing");
        QCOMPARE(app.value("select ifnull(scale, 'missing') || ' ' || correctionfactor "
                           "from PrescriptionBolusInsulin"),
                 "missing 40.0");
        // Missing numbers do not make the download a failure: the date of the back end is taken
        // over.
        QCOMPARE(app.value("select lastprescriptiondate from User"), marker);
        // A food without readable carbohydrates is stored with 0, unlike a dose, which stays
        // missing.
        QCOMPARE(app.value("select group_concat(name || ' ' || carbohydrates) from Food "
                           "where name in ('Pear', 'Rice')"),
                 "Pear 0.0,Rice 28.0");

        app.open("prescription");
        const QStringList basal = readList(app, "basalInsulin");
        QCOMPARE(basal.size(), 4);
        // A missing dose is shown in words. Showing 0 would look like a prescribed amount.
        QVERIFY2(basal.filter("Dose (units): Not given, ").size() == 3, qPrintable(basal.join(" | ")));
        QCOMPARE(basal.filter("Dose (units): 12.0, ").size(), 1);
        QVERIFY(readList(app, "bolusInsulin").first().contains("Scale (units): Not given\n"));
    }

    void theUnansweredAlertsAreReadThoughTheFoodsCannotBe()
    {
        TestApplication app({.kind = DeviceProfile::Kind::Tablet});
        app.logIn();
        app.rows("drop table Food");
        app.rows("insert into UnansweredAlert (alertid) values (11)");
        // Reading the foods fails on the dropped table, and that must not stop the reading of the
        // open questions.
        Halvena::loadAllData();
        app->takeError();
        QCOMPARE(app->text("prescription/totalUnansweredAlerts"), "1");
    }

    void aReloadKeepsTheAnswersSetAndAsksTheNewQuestionsAsYes()
    {
        TestApplication app;
        postQuestions(app);
        app.logIn();
        openUnansweredAlerts(app);
        // Answers start as yes, so this tap sets question 12 to no. The reload below happens while
        // the list is open and has to keep that choice.
        app->tap(app->findAll("response").last());

        post(app, "alert", "id, date, time, question", "(13, '2030-03-10', '13:00', 'Meals?')");
        post(app, "unansweredalert", "alertid", "(13)");
        app.fireTimer("reloginTimer");
        QTRY_COMPARE(app->findAll("response").size(), 3);
        // Question 13 is new to the list and starts as yes, like the others did.
        QCOMPARE(valuesOf(app->findAll("response"), "text"), QStringList({"Yes", "No", "Yes"}));
        app->tap("send");
        app->waitForView<PrescriptionView>();
        QCOMPARE(replies(app), "11:1 12:0 13:1");
    }

    void aQuestionThatIsOverIsStillShownWithItsText()
    {
        TestApplication app;
        // Both alerts are of yesterday and were never on the device before. Question 21 has merely
        // passed, while 22 is withdrawn by its addalert of 0.
        post(app, "alert", "id, date, time, question, addalert",
             "(21, '2030-03-09', '08:00', 'Ketones?', 1), (22, '2030-03-09', '08:00', 'Withdrawn?', 0)");
        post(app, "unansweredalert", "alertid", "(21), (22)");
        app.logIn();
        QCOMPARE(app.device->notifications().scheduled().keys(), QStringList{WELCOME});

        openUnansweredAlerts(app);
        // A passed question keeps its text for the list even though it gets no notification. A
        // withdrawn one leaves only its number to show.
        QCOMPARE(valuesOf(app->findAll("question"), "text"),
                 QStringList({"Ketones?", "Your care team’s question no. 22"}));
    }

    void severalAnswersOfYesNeedASecondTap()
    {
        TestApplication app;
        postQuestions(app);
        app.logIn();
        openUnansweredAlerts(app);
        QCOMPARE(valuesOf(app->findAll("question"), "text"), QStringList({"Insulin?", "Feet?"}));

        // The point is taken once, so that both taps hit the same spot. A hasty double tap must
        // not send; the confirmation is another item that has to be tapped on purpose.
        const QPoint send = app->centerOf(app->item("send"));
        app->tapAt(send);
        app->tapAt(send);
        QVERIFY(!UnansweredAlertManager::getInstance()->isSending());
        app->tap("confirm");
        app->waitForView<PrescriptionView>();
        QCOMPARE(replies(app), "11:1 12:1");
        QCOMPARE(app.device->simSlots().switches.last(), "switchDedicatedNetworkSlot");
        QCOMPARE(app.value("select count(*) from UnansweredAlert"), 0);
        app->pressBack();
        // With the last question answered, the menu drops the total altogether and shows no zero.
        QVERIFY(app->item("prescription") && !app->find("totalUnansweredAlerts"));
    }

    void answersThatWereNotTakenStayAndCanBeSentAgain()
    {
        TestApplication app;
        postQuestions(app);
        app.logIn();
        openUnansweredAlerts(app);
        app->tap(app->findAll("response").last());
        // Three different failures are lined up, each used by one attempt: a refusal, an
        // unexpected number as the answer and a fault. The fourth attempt meets no rule and goes
        // through.
        app.gateway.once("SaveEntities").refuse();
        app.gateway.once("SaveEntities").answer(3);
        app.gateway.once("SaveEntities").fault();
        for (int attempt = 0; attempt < 3; ++attempt) {
            app->tap("send");
            QCOMPARE(app->takeMessage(), qtTrId("unansweredalertmanager.notsent"));
            // The chosen answers have to survive each failure, or the next attempt would send a
            // yes for question 12.
            QCOMPARE(valuesOf(app->findAll("response"), "text"), QStringList({"Yes", "No"}));
            QCOMPARE(app.value("select count(*) from UnansweredAlert"), 2);
        }
        app->tap("send");
        app->waitForView<PrescriptionView>();
        QCOMPARE(replies(app), "11:1 12:0");
    }

    void answersOnTheirWayAreNotSentTwiceAndSpareANewAlert()
    {
        TestApplication app;
        post(app, "unansweredalert", "alertid", "(11)");
        app.logIn();
        openUnansweredAlerts(app);
        // The reply is on its way but not yet stored, which keeps the sending open for as long as
        // the test needs it.
        app.gateway.once("SaveEntities").holdBeforeStoring();
        app->tap("send");
        QTRY_COMPARE(app.gateway.heldCount(), 1);
        // Leaving and reopening the list must not make a second sending possible, so the state of
        // the sending has to outlive the view.
        app->pressBack();
        app->tap("unansweredAlerts");
        QVERIFY(!app->item("send")->isEnabled());
        app->pressBack();

        post(app, "unansweredalert", "alertid", "(12)");
        app.fireTimer("reloginTimer");
        // Question 12 comes in while 11 is being sent, and for the moment both count as open.
        QTRY_COMPARE(app->text("unansweredAlerts"), "Unanswered alerts (2)");
        app.gateway.release();
        QTRY_COMPARE(app->text("unansweredAlerts"), "Unanswered alerts (1)");
        // Only the id that was sent may be removed. Emptying the whole table after the reply would
        // lose question 12 unanswered.
        QCOMPARE(app.value("select group_concat(alertid) from UnansweredAlert"), "12");
        QCOMPARE(replies(app), "11:1");
    }

    void anSosIsConfirmedAndItsFateIsTold_data()
    {
        QTest::addColumn<bool>("isTablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet") << true;
    }

    void anSosIsConfirmedAndItsFateIsTold()
    {
        QFETCH(bool, isTablet);
        TestApplication app({.kind = isTablet ? DeviceProfile::Kind::Tablet : DeviceProfile::Kind::Phone});
        app.logIn();
        const auto sendSos = [&] {
            app.open("panicButton");
            app->tap("ok");
            return app->takeMessage();
        };
        // This first request is cancelled, so the count of one below also shows that a cancelled
        // SOS is not sent.
        app.open("panicButton");
        app->tap("cancel");
        QCOMPARE(sendSos(), qtTrId("panicbuttonmanager.sentsucessfull"));
        QCOMPARE(app.gateway.count("SaveEntity", "SOS"), 1);
        QCOMPARE(app.gateway.value("select userid from sos"), 7);
        QCOMPARE(app.device->simSlots().switches.last(), "switchDedicatedDataSlot");

        // A refusal, a 0 as the answer and a connection that breaks off must all be told to the
        // user as a failure, since in none of them is help on its way.
        app.gateway.once("SaveEntity").refuse();
        app.gateway.once("SaveEntity").answer(0);
        app.gateway.once("SaveEntity").dropBeforeStoring();
        for (int attempt = 0; attempt < 3; ++attempt)
            QCOMPARE(sendSos(), qtTrId("panicbuttonmanager.errorsendingsos"));

        TestGateway other;
        // The end point is changed while the application runs, and the next SOS has to go to the
        // new one without a restart.
        framework::RemoteService::shared().endPoint = other.endPoint().toString();
        sendSos();
        QCOMPARE(other.count("SaveEntity", "SOS"), 1);
    }

    void theListsFoldTheRowsOfEachPrescription()
    {
        TestApplication app({.kind = DeviceProfile::Kind::Tablet});
        // The first two rows differ only in time and notes and fold into one entry with two times.
        // The blank note is dropped, and the row with the situation 'I' is not listed.
        post(
            app, "prescriptionpill", "situation, description, presentation, quantity, medicinetime, notes",
            "('A', 'Metformin', 'Box', 2, '08:00', ' '), ('A', 'Metformin', 'Box', 2, '20:00', '<b>Eat</b>'),"
            "('I', 'Stopped', 'Box', 1, '08:00', null)");
        // Both rows have the same note, which must appear once in the folded entry. A column that
        // is null in both still keeps its caption.
        post(app, "prescriptionfingerpricking", "executiontimebeforemeal, executiontimeaftermeal, notes",
             "('07:30', null, 'Daily'), ('12:45', null, 'Daily')");
        // The two doses of Glargine share one entry, while Detemir is another insulin and gets its
        // own.
        post(app, "prescriptionbasalinsulin", "insulinname, dose, insulintime, notes",
             "('Glargine', 10, null, null), ('Glargine', 18.5, '22:00', null), ('Detemir', 4, '07:00', "
             "'Trial')");
        post(app, "prescriptionbolusinsulin",
             "insulinname, scale, insulintime, insulinactiontime, correctionfactor, carbohydratesxinsulin, "
             "notes",
             "('Lispro', 10, '07:30', 4, 40, 12.5, 'Before eating')");
        // The rows of a kind get the same doctor, date and time, as rows of one prescription have.
        // The doubled quote is SQL's way to write the apostrophe of the name.
        for (const QString kind : {"pill", "fingerpricking", "basalinsulin", "bolusinsulin"})
            app.gateway.execute("update prescription" + kind
                                + " set doctorname = 'O''Neil', date = '2030-02-01', time = '20:00'");
        app.logIn();
        app.open("prescription");

        const QString head = "Doctor: O'Neil\nPrescribed on: 01-02-2030 / 20:00\n";
        QCOMPARE(readList(app, "pills"),
                 {head
                  + "Manufacturer: \nMedicine: Metformin\nActive ingredient: \nQuantity: 2\nUnit: \n"
                    "Take at: 08:00\nTake at: 20:00\nNotes: <b>Eat</b>"});
        QCOMPARE(readList(app, "fingerPricking"),
                 {head + "Before the meal: 07:30\nBefore the meal: 12:45\nAfter the meal: \nNotes: Daily"});
        QCOMPARE(readList(app, "basalInsulin"),
                 QStringList(
                     {head + "Insulin: Glargine\nDose (units): 10.0, Time: \nDose (units): 18.5, Time: 22:00",
                      head + "Insulin: Detemir\nDose (units): 4.0, Time: 07:00\nNotes: Trial"}));
        QCOMPARE(readList(app, "bolusInsulin"),
                 {head
                  + "Insulin: Lispro\nScale (units): 10\nTime: 07:30, Action time (hours): 4.0, Correction "
                    "factor: "
                    "40.0, Carbs per insulin unit (g): 12.5\nNotes: Before eating"});

        // The captions go into the query as separators, in the language of the moment.
        app::LocaleManager::changeLanguage("it_IT");
        QVERIFY(readList(app, "pills").first().contains("Ora d’assunzione: 08:00\nOra d’assunzione: 20:00"));
    }

    void aDownloadWithoutALoginShowsAtTheNextOpening()
    {
        TestApplication app;
        post(app, "prescriptionpill", "description", "('Metformin')");
        app.logIn();
        app.open("prescription");
        QCOMPARE(readList(app, "pills").size(), 1);

        app.gateway.execute("update prescriptionpill set situation = 'I'");
        auto* download = new PrescriptionSyncManager;
        // The spy has to listen before sync starts, or it could miss the end of the download.
        QSignalSpy finished(download, &SyncManager::finished);
        download->sync(nullptr);
        QVERIFY(finished.wait());
        // The prescription menu has stayed open all along, so the list must be read from the
        // database again each time it is opened.
        QCOMPARE(readList(app, "pills").size(), 0);

        // Opening the list without its table must report the database's error.
        app.rows("drop table PrescriptionPill");
        app->tap("pills");
        QVERIFY(app->takeError().contains("no such table"));
    }
};

QTEST_MAIN(CareTeamTest)
#include "CareTeamTest.moc"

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

using namespace app;
using platform::Clock;
using platform::DeviceProfile;
using platform::Notification;
using testsupport::TestApplication;
using testsupport::TestGateway;

namespace {

constexpr char QUERY[] = "GetDynamicEntities";
const QDateTime NOON(QDate(2030, 3, 10), QTime(12, 0));
const QString INFO = "HALVENA_NOTIFICATION_CODE_INFO_";
const QString RESPONSE = "HALVENA_NOTIFICATION_CODE_RESPONSE_";
const QString WELCOME = "HALVENA_NOTIFICATION_CODE_NOW_";

/// Gives the patient rows of a table of the back end, written as SQL's values.
void post(TestApplication& app, const QString& table, const QString& columns, const QString& values)
{
    app.gateway.execute(
        QString("insert into %1 (userid, %2) select 7, * from (values %3)").arg(table, columns, values));
}

/// Two questions that fire at one o'clock and await an answer.
void postQuestions(TestApplication& app)
{
    post(app, "alert", "id, date, time, question",
         "(11, '2030-03-10', '13:00', 'Insulin?'), (12, '2030-03-10', '13:00', 'Feet?')");
    post(app, "unansweredalert", "alertid", "(11), (12)");
}

/// Starts the application anew after the care team has changed its alerts and prescriptions.
void logInAgain(TestApplication& app, const QString& date = "2030-03-10")
{
    app.gateway.execute("update user set lastalertdate = ?, lastprescriptiondate = ?", {date, date});
    app.restart();
    app.waitForMenus();
}

bool tapNotification(TestApplication& app, const QString& code)
{
    Clock::set(NOON.addSecs(3600));
    app.device->notifications().fireDue();
    return app.device->notifications().tap(code);
}

QString replies(TestApplication& app)
{
    return app.gateway.value("select group_concat(alertid || ':' || response, ' ') from alertreply")
        .toString();
}

void openUnansweredAlerts(TestApplication& app)
{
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
    void init() { Clock::set(NOON); }
    void cleanup() { Clock::reset(); }

    void aLoginSchedulesTheAlertsThatAreStillToCome()
    {
        TestApplication app;
        post(app, "alert", "id, date, time, frequence, iconType, question",
             "(1, '2030-03-09', '08:15:40', 24, 4, 'Well?'), (2, '11-03-2030', '09:00', 0, 6, ' '),"
             "(3, '2030-03-09', '23:59', 0, 0, null), (4, 'soon', '09:00', 24, 0, null),"
             "(5, '2030-03-11', 'early', 0, 0, null), (6, '2030-03-10', '07:00', 0, 1, null)");
        app.gateway.execute("update alert set title = 'Title', message = 'Text', vibrate = 0,"
                            "vibratecontinuously = 1, notificationnumber = 3 where id = 1");
        app.logIn();

        auto& notifications = app.device->notifications();
        notifications.fireDue();
        QCOMPARE(notifications.shown().keys(), QStringList{INFO + "6"});
        const auto scheduled = notifications.scheduled();
        QCOMPARE(scheduled.keys(), QStringList({INFO + "2", WELCOME, RESPONSE + "1"}));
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
        QCOMPARE(app.value("select group_concat(id) from Alert"), "1,2,3,4,5,6");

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
        app.gateway.execute("update alert set addalert = 0 where id = 11");
        app.gateway.execute("update alert set question = null where id = 12");
        app.gateway.execute("update alert set date = '2030-03-09' where id = 13");
        app.restart();
        app.waitForMenus();
        QCOMPARE(app.gateway.count(QUERY, "alert"), 1);
        QCOMPARE(app.gateway.count(QUERY, "prescriptionpill"), 1);
        QCOMPARE(app.gateway.count(QUERY, "unansweredalert"), 2);

        logInAgain(app);
        QCOMPARE(app.device->notifications().scheduled().keys(), QStringList({INFO + "12", WELCOME}));
        QCOMPARE(app.value("select lastalertdate || lastprescriptiondate from User"), "2030-03-102030-03-10");
    }

    void aTappedQuestionIsAskedAsLastDownloadedAndAnswered()
    {
        TestApplication app;
        postQuestions(app);
        app.logIn();
        app.gateway.execute("update alert set question = 'Both insulins?' where id = 11");
        logInAgain(app);
        app.open("about");

        QVERIFY(tapNotification(app, RESPONSE + "11"));
        QCOMPARE(app->text("message"), "Both insulins?");
        app->tap("cancel");
        QTRY_COMPARE(replies(app), "11:0");

        app.rows("delete from Alert");
        QVERIFY(tapNotification(app, RESPONSE + "12"));
        app->tap("ok");
        QTRY_COMPARE(replies(app), "11:0 12:1");
        QVERIFY(!app->hasPopup());
    }

    void aQuestionAnsweredFromItsNotificationLeavesTheList()
    {
        TestApplication app;
        postQuestions(app);
        app.logIn();
        QCOMPARE(app->text("totalUnansweredAlerts"), "2");

        // A reply that is not taken leaves its question to be answered on the list.
        app.gateway.once("SaveEntity", "AlertReply").refuse();
        QVERIFY(tapNotification(app, RESPONSE + "12"));
        app->tap("ok");
        QTRY_COMPARE(app.gateway.count("SaveEntity", "AlertReply"), 1);
        QVERIFY(tapNotification(app, RESPONSE + "11"));
        app->tap("cancel");
        QTRY_COMPARE(app->text("totalUnansweredAlerts"), "1");
        QCOMPARE(replies(app), "11:0");
        QCOMPARE(app.value("select group_concat(alertid) from UnansweredAlert"), "12");

        openUnansweredAlerts(app);
        QCOMPARE(valuesOf(app->findAll("question"), "text"), QStringList{"Feet?"});
        app->tap("send");
        app->waitForView<PrescriptionView>();
        QCOMPARE(replies(app), "11:0 12:1");
    }

    void aQuestionShownBeforeARestartIsStillAsked()
    {
        TestApplication app;
        postQuestions(app);
        app.logIn();
        Clock::set(NOON.addSecs(3600));
        app.device->notifications().fireDue();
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
        QCOMPARE(app.gateway.count(QUERY, "alert"), 0);
        QVERIFY(User::current()->lastalertdate().isNull());

        openUnansweredAlerts(app);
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
        const auto fail = [&](const QString& table) {
            TestGateway::Rule& rule = app.gateway.once(QUERY, table);
            failure == "null" ? rule.answerNull() : rule.fault();
        };
        fail("unansweredalert");
        if (failure == "row") {
            app.rows("create trigger refuse before insert on Alert begin select raise(abort, 'full'); end");
            post(app, "prescriptionbasalinsulin", "dose", "('no number')");
        } else {
            fail("alert");
            fail("prescriptionbasalinsulin");
        }
        logInAgain(app);

        QCOMPARE(app->text("totalUnansweredAlerts"), "2");
        QVERIFY(!app->hasPopup());
        QCOMPARE(app.value("select dose from PrescriptionBasalInsulin"), 18);
        QCOMPARE(app.value("select description from PrescriptionPill"), "New");
        QCOMPARE(app.value("select lastalertdate || lastprescriptiondate from User"), "2020-01-012020-01-01");
    }

    void aDownloadTakesOnlyItsObjectsAndNoNumberThatIsNotFinite()
    {
        TestApplication app;
        postQuestions(app);
        post(app, "prescriptionpill", "description", "('Metformin')");
        post(app, "prescriptionbasalinsulin", "insulinname, dose", "('Glargine', 10), ('Detemir', 9e999)");
        post(app, "prescriptionbolusinsulin", "insulinname, scale", "('Lispro', 10), ('Aspart', 4)");
        for (const char* table : {"alert", "unansweredalert", "prescriptionpill"})
            app.gateway.once(QUERY, table).answerWithRowsBefore({"row", 5, QVariant()});
        app.gateway.once(QUERY, "prescriptionbolusinsulin").answerWithMember(0, "scale", qQNaN());
        app.logIn();

        QCOMPARE(app->text("totalUnansweredAlerts"), "2");
        QCOMPARE(app.value("select group_concat(alertid) from UnansweredAlert"), "11,12");
        QCOMPARE(app.value("select group_concat(id) from Alert"), "11,12");
        QCOMPARE(app.device->notifications().scheduled().keys(),
                 QStringList({WELCOME, RESPONSE + "11", RESPONSE + "12"}));
        QCOMPARE(app.value("select group_concat(description) from PrescriptionPill"), "Metformin");
        QCOMPARE(app.value("select group_concat(insulinname || ' ' || dose) from PrescriptionBasalInsulin"),
                 "Glargine 10.0,Detemir 0.0");
        QCOMPARE(app.value("select group_concat(insulinname || ' ' || scale) from PrescriptionBolusInsulin"),
                 "Lispro 0.0,Aspart 4.0");
        QCOMPARE(app.value("select lastalertdate || lastprescriptiondate from User"), "2020-01-012020-01-01");
    }

    void theUnansweredAlertsAreReadThoughTheFoodsCannotBe()
    {
        TestApplication app({.kind = DeviceProfile::Kind::Tablet});
        app.logIn();
        app.rows("drop table Food");
        app.rows("insert into UnansweredAlert (alertid) values (11)");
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
        app->tap(app->findAll("response").last());

        post(app, "alert", "id, date, time, question", "(13, '2030-03-10', '13:00', 'Meals?')");
        post(app, "unansweredalert", "alertid", "(13)");
        app.fireTimer("reloginTimer");
        QTRY_COMPARE(app->findAll("response").size(), 3);
        QCOMPARE(valuesOf(app->findAll("response"), "text"), QStringList({"Yes", "No", "Yes"}));
        app->tap("send");
        app->waitForView<PrescriptionView>();
        QCOMPARE(replies(app), "11:1 12:0 13:1");
    }

    void aQuestionThatIsOverIsStillShownWithItsText()
    {
        TestApplication app;
        post(app, "alert", "id, date, time, question, addalert",
             "(21, '2030-03-09', '08:00', 'Ketones?', 1), (22, '2030-03-09', '08:00', 'Withdrawn?', 0)");
        post(app, "unansweredalert", "alertid", "(21), (22)");
        app.logIn();
        QCOMPARE(app.device->notifications().scheduled().keys(), QStringList{WELCOME});

        openUnansweredAlerts(app);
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
        QVERIFY(app->item("prescription") && !app->find("totalUnansweredAlerts"));
    }

    void answersThatWereNotTakenStayAndCanBeSentAgain()
    {
        TestApplication app;
        postQuestions(app);
        app.logIn();
        openUnansweredAlerts(app);
        app->tap(app->findAll("response").last());
        app.gateway.once("SaveEntities").refuse();
        app.gateway.once("SaveEntities").answer(3);
        app.gateway.once("SaveEntities").fault();
        for (int attempt = 0; attempt < 3; ++attempt) {
            app->tap("send");
            QCOMPARE(app->takeMessage(), qtTrId("unansweredalertmanager.notsent"));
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
        app.gateway.once("SaveEntities").holdBeforeStoring();
        app->tap("send");
        QTRY_COMPARE(app.gateway.heldCount(), 1);
        app->pressBack();
        app->tap("unansweredAlerts");
        QVERIFY(!app->item("send")->isEnabled());
        app->pressBack();

        post(app, "unansweredalert", "alertid", "(12)");
        app.fireTimer("reloginTimer");
        QTRY_COMPARE(app->text("unansweredAlerts"), "Unanswered alerts (2)");
        app.gateway.release();
        QTRY_COMPARE(app->text("unansweredAlerts"), "Unanswered alerts (1)");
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
        app.open("panicButton");
        app->tap("cancel");
        QCOMPARE(sendSos(), qtTrId("panicbuttonmanager.sentsucessfull"));
        QCOMPARE(app.gateway.count("SaveEntity", "SOS"), 1);
        QCOMPARE(app.gateway.value("select userid from sos"), 7);
        QCOMPARE(app.device->simSlots().switches.last(), "switchDedicatedDataSlot");

        app.gateway.once("SaveEntity").refuse();
        app.gateway.once("SaveEntity").answer(0);
        app.gateway.once("SaveEntity").dropBeforeStoring();
        for (int attempt = 0; attempt < 3; ++attempt)
            QCOMPARE(sendSos(), qtTrId("panicbuttonmanager.errorsendingsos"));

        TestGateway other;
        framework::RemoteService::shared().endPoint = other.endPoint().toString();
        sendSos();
        QCOMPARE(other.count("SaveEntity", "SOS"), 1);
    }

    void theListsFoldTheRowsOfEachPrescription()
    {
        TestApplication app({.kind = DeviceProfile::Kind::Tablet});
        post(
            app, "prescriptionpill", "situation, description, presentation, quantity, medicinetime, notes",
            "('A', 'Metformin', 'Box', 2, '08:00', ' '), ('A', 'Metformin', 'Box', 2, '20:00', '<b>Eat</b>'),"
            "('I', 'Stopped', 'Box', 1, '08:00', null)");
        post(app, "prescriptionfingerpricking", "executiontimebeforemeal, executiontimeaftermeal, notes",
             "('07:30', null, 'Daily'), ('12:45', null, 'Daily')");
        post(app, "prescriptionbasalinsulin", "insulinname, dose, insulintime, notes",
             "('Glargine', 10, null, null), ('Glargine', 18.5, '22:00', null), ('Detemir', 4, '07:00', "
             "'Trial')");
        post(app, "prescriptionbolusinsulin",
             "insulinname, scale, insulintime, insulinactiontime, correctionfactor, carbohydratesxinsulin, "
             "notes",
             "('Lispro', 10, '07:30', 4, 40, 12.5, 'Before eating')");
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
                  + "Insulin: Lispro\nScale: 10\nTime: 07:30, Action time: 4.0, Correction factor: 40.0, "
                    "Carbs per unit (g): 12.5\nNotes: Before eating"});

        // This caption has an apostrophe, and goes into the query.
        app::LocaleManager::changeLanguage("it_IT");
        QVERIFY(readList(app, "pills").first().contains("Ora d'assunzione: 08:00\nOra d'assunzione: 20:00"));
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
        QSignalSpy finished(download, &SyncManager::finished);
        download->sync(nullptr);
        QVERIFY(finished.wait());
        QCOMPARE(readList(app, "pills").size(), 0);

        app.rows("drop table PrescriptionPill");
        app->tap("pills");
        QVERIFY(app->takeError().contains("no such table"));
    }
};

QTEST_MAIN(CareTeamTest)
#include "CareTeamTest.moc"

/*
 * Runs the daily login, the synchronisation and a change of patient while the application is in
 * use, and checks what the device then stores, shows and calculates with. Patient has settings in
 * two places, on the device and at the simulated back end; tests change the back end's copy
 * through the gateway and then fire a timer. A login can be held half-way to use a screen during
 * it, and awaitLoginEnd() tells when it is over. The clock stands at NOON, so that dates such as
 * 2025-06-20 count as today.
 */
#include "app/model/User.h"
#include "app/view/login/LoginView.h"
#include "platform/Clock.h"
#include "platform/desktop/SimulatedBluetooth.h"
#include "sqlite/parameters/Parameter.h"
#include "support/Picking.h"
#include "support/TestApplication.h"

#include <QTest>

using namespace app;
using namespace testsupport;
using platform::Clock;

namespace {

const QDateTime NOON(QDate(2025, 6, 20), QTime(12, 0));
constexpr int LUNCH = 2;
constexpr char QUERY[] = "GetDynamicEntities";
// One meal gives "180 5.7", the reading and its dose; a second row would follow after "; ".
constexpr char DOSES[] = "select group_concat(printf('%g %g', value, insulineunits), '; ') from Glucose";
constexpr const char* MAIL[] = {"emailview.to", "emailview.subject", "emailview.body"};

/// A patient who has signed in once and is remembered, with a food of 15 g a slice. The settings are the
/// device's: the back end keeps those of the first login.
struct Patient : TestApplication {
    explicit Patient(bool usesMmol = false)
    {
        // Food and settings must be at the back end before logIn(), which brings them to the
        // device.
        gateway.execute("insert into food (name, unitid, carbohydrates) values ('Bread', 6, 15)");
        // These dates tell a login whether there is anything new. Tests that want a download move
        // one of them forward; the others leave them alone.
        gateway.execute("update user set lastfooddate = '2025-01-01', lastprescriptiondate = '2025-01-01', "
                        "lastalertdate = '2025-01-01', choinsulinratio = 10, unit = ?, minobjective = ?, "
                        "maxobjective = ?, correctionfactor = ?",
                        {usesMmol ? 1 : 0, usesMmol ? 4.4 : 80, usesMmol ? 7.8 : 120, usesMmol ? 2.5 : 50});
        logIn();
        User::current()->setGlucosemeter(platform::SimulatedMeter::NAME);
        // Set in the table as well as in the object, so that the two agree.
        rows("update User set glucosemeter = ?", {platform::SimulatedMeter::NAME});
    }

    /// The care service's copy of the settings, which differs from the device's.
    void changeBackEndSettings(const QString& assignments)
    {
        gateway.execute("update user set " + assignments);
    }

    /// The daily login.
    void logInAgain()
    {
        // awaitLoginEnd() looks for a switch in this list; one left from an earlier login would
        // end its wait too soon.
        device->simSlots().switches.clear();
        fireTimer("reloginTimer");
    }

    /// The daily login, whose download of the unanswered questions waits for release().
    void startHeldLogin()
    {
        // Has to be armed before the timer fires. The login then stays unfinished until the test
        // calls release().
        gateway.once(QUERY, "unansweredalert").holdBeforeStoring();
        logInAgain();
        QTRY_COMPARE(gateway.heldCount(), 1);
    }

    /// A login gives the slot back once it has completed.
    void awaitLoginEnd()
    {
        (*this)->waitFor([this] { return device->simSlots().switches.contains("switchUserSlot"); },
                         "the login's end");
        (*this)->settle();
    }

    void openMealAtLunch(const QString& value)
    {
        open("meal");
        spinTo(**this, "mealKind", LUNCH);
        pickNumber(**this, "value", value);
    }

    // With the food of Patient three slices are 45 g, or 4.5 U at a ratio of 10. The two steps
    // after that lead to the summary.
    void eatBread(int slices = 3)
    {
        (*this)->tap("lstCH/row");
        for (int slice = 0; slice < slices; ++slice)
            (*this)->tap("more");
        (*this)->tap("nextStep");
        (*this)->tap("nextStep");
    }

    QString summary()
    {
        // The texts are joined without their bold marks, as in "Total rapid-acting insulin|5.7 U",
        // so that tests can compare the beginning.
        return (*this)->texts((*this)->item("summary")).join('|').remove("<b>").remove("</b>");
    }
};

/// Signs another patient in over the first one, from the login screen that the daily login shows to a
/// patient who is not remembered.
void signInAnotherPatient(TestApplication& app)
{
    app.gateway.setAccount(8, "other", "word");
    app.fireTimer("reloginTimer");
    app.submitLogin("other", "word", false);
}

} // namespace

class PatientChangeTest : public QObject {
    Q_OBJECT

private slots:
    // The clock is shared by the whole process. Qt Test calls init() and cleanup() around each
    // test and data row, so a failed one does not leave its time to the next.
    void init() { Clock::set(NOON); }
    void cleanup() { Clock::reset(); }

    void whileTheLoginRunsDosesComeFromTheDevicesSettings_data()
    {
        QTest::addColumn<bool>("usesMmol");
        QTest::addColumn<QString>("dose");
        // 45 g / 10 = 4.5 U, and (180 - 120) / 50 = 1.2 U for the part above the maximum
        // objective: 5.7 U.
        QTest::newRow("typed, mg/dl") << false << "180 5.7";
        // The meter's 189 mg/dl are 10.5 mmol/l. 4.5 U + (10.5 - 7.8) / 2.5 = 5.58, shown as 5.6
        // U.
        QTest::newRow("meter, mmol/l") << true << "10.5 5.6";
    }

    void whileTheLoginRunsDosesComeFromTheDevicesSettings()
    {
        QFETCH(bool, usesMmol);
        QFETCH(QString, dose);
        Patient app(usesMmol);
        // Every value that goes into the dose differs: a ratio of 20 alone would turn 4.5 U into
        // 2.25 U. The dates are left as they are, so the login finds nothing new.
        app.changeBackEndSettings("unit = 1 - unit, choinsulinratio = 20, correctionfactor = 25, "
                                  "minobjective = 0, maxobjective = 0");
        app.startHeldLogin();
        // The login is under way at this point, and the settings in memory must still be the
        // device's.
        QCOMPARE(User::current()->choinsulinratio(), 10);
        QCOMPARE(User::current()->unit(), usesMmol ? 1 : 0);

        if (usesMmol) {
            app.open("meal");
            // Taken two minutes before NOON, so it is a current reading.
            app.device->bluetooth().meter.addRecord({NOON.date(), QTime(11, 58)}, 189);
            app->tap("readMeter");
            QTRY_COMPARE(app->text("value"), "10.5");
            spinTo(*app, "mealKind", LUNCH);
            app->tap("nextStep");
        } else {
            app.openMealAtLunch("180");
        }
        app.eatBread();
        const QString total = dose.section(' ', 1) + " U";
        QVERIFY2(app.summary().startsWith("Total rapid-acting insulin|" + total), qPrintable(app.summary()));

        // The login's end stores nothing of the back end's copy, since nothing new was downloaded.
        app.gateway.release();
        app.awaitLoginEnd();
        QVERIFY2(app.summary().startsWith("Total rapid-acting insulin|" + total), qPrintable(app.summary()));
        app->tap("save");
        // The reading is stored with the dose that the summary showed before the login ended.
        QTRY_COMPARE(app.value(DOSES), dose);
        QCOMPARE(User::current()->correctionfactor(), usesMmol ? 2.5 : 50);
        // Memory and table are checked separately, since a login could replace one without the
        // other.
        QCOMPARE(app.value("select choinsulinratio || ' ' || unit from User"), usesMmol ? "10 1" : "10 0");
    }

    void aLoginThatChangesTheSettingsSaysWhichOnce()
    {
        Patient app(true);
        // All five settings differ from the device's, and the later prescription date makes the
        // login take them.
        app.changeBackEndSettings("unit = 0, minobjective = 0, maxobjective = 0, correctionfactor = 50, "
                                  "choinsulinratio = 12, lastprescriptiondate = '2025-06-20'");
        app.logInAgain();

        // The objectives of 0 are told as 70 and 120 mg/dl, and every number is given in the new
        // unit.
        QCOMPARE(app->takeMessage(), qtTrId("loginmanager.settingschanged")
                                         + "\r\nUnit: mg/dl\r\nMinimum objective: 70 mg/dl\r\nMaximum "
                                           "objective: 120 mg/dl\r\nCarbohydrate/insulin ratio: 12 g per "
                                           "unit\r\nCorrection factor: 50 mg/dl per unit");
        QCOMPARE(User::current()->unit(), 0);
        QCOMPARE(User::current()->correctionfactor(), 50);

        // The next login brings the same record again: nothing more is said.
        app.changeBackEndSettings("lastprescriptiondate = '2025-06-21'");
        Clock::set(NOON.addDays(1));
        app.logInAgain();
        app.awaitLoginEnd();
        // Shows that the record did arrive a second time, so the silence is not that of a login
        // that skipped it.
        QCOMPARE(app.value("select lastprescriptiondate from User"), "2025-06-21");
        QVERIFY(!app->hasPopup());
    }

    void aNewFoodTableSendsAnOpenWizardBackToTheFoods()
    {
        Patient app;
        app.openMealAtLunch("220");
        app.eatBread();
        // 45 g / 10 = 4.5 U, plus (220 - 120) / 50 = 2 U.
        QVERIFY2(app.summary().startsWith("Total rapid-acting insulin|6.5 U"), qPrintable(app.summary()));

        app.gateway.execute("update food set carbohydrates = 30");
        // The new date goes with the new grams, since it is what tells the login that the foods
        // have changed.
        app.changeBackEndSettings("lastfooddate = '2025-06-20'");
        app.logInAgain();
        QCOMPARE(app->takeMessage(), qtTrId("mealview.step2.foodschanged"));
        QVERIFY(app->find("step2On"));
        // The wizard went back without saving anything.
        QCOMPARE(app.value("select count(*) from Glucose"), 0);

        // The foods chosen stay chosen, now with the grams of the new table.
        app->tap("nextStep");
        app->tap("nextStep");
        // Three slices of 30 g are 90 g: 9 U + 2 U = 11 U. The old total of 6.5 U must not
        // survive.
        QVERIFY2(app.summary().startsWith("Total rapid-acting insulin|11 U|Carbohydrates|90 g"),
                 qPrintable(app.summary()));
        app->tap("save");
        QTRY_COMPARE(app.value(DOSES), "220 11");
    }

    void rowsOfAnotherPatientAreNeverStored_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariant>("otherUser");
        QTest::newRow("prescription") << "prescriptionbasalinsulin" << QVariant(8);
        // The back end may write the number as text, and the comparison has to see through that.
        QTest::newRow("prescription, as text") << "prescriptionbasalinsulin" << QVariant("8");
        QTest::newRow("question") << "alert" << QVariant(8);
        QTest::newRow("reading, full synchronisation") << "glucose" << QVariant(8);
    }

    void rowsOfAnotherPatientAreNeverStored()
    {
        QFETCH(QString, table);
        QFETCH(QVariant, otherUser);
        Patient app;
        // Two rows of each kind belong to patient 7. The test changes the owner in the answer
        // alone, at index 1, so the second row is the one to be refused and the first must still
        // be stored.
        app.gateway.execute("insert into prescriptionbasalinsulin (userid, doctorname, dose) values "
                            "(7, 'Mine', 18), (7, 'Another', 40)");
        app.gateway.execute(
            "insert into alert (userid, id, date, time, question) values "
            "(7, 31, '2099-01-01', '13:00', 'Mine?'), (7, 32, '2099-01-01', '13:00', 'Other?')");
        app.gateway.execute("insert into glucose (userid, date, time, value) values "
                            "(7, '2025-06-20', '11:00', 110), (7, '2025-06-20', '11:58', 320)");
        // Readings do not come with the login but with a full synchronisation, so this case ends
        // here.
        if (table == "glucose") {
            app.gateway.once("GetEntities", "Glucose").answerWithMember(1, "userid", otherUser);
            QVERIFY(app.synchronise());
            QCOMPARE(app.value("select group_concat(value) from Glucose"), "110.0");
            return;
        }
        app.gateway.once(QUERY, table).answerWithMember(1, "userid", otherUser);
        app.changeBackEndSettings("lastprescriptiondate = '2025-06-20', lastalertdate = '2025-06-20'");
        app.logInAgain();
        app.awaitLoginEnd();
        // Both dates have advanced: a refused row does not make the login fail, nor the rest of
        // the download be dropped.
        QCOMPARE(app.value("select lastalertdate || lastprescriptiondate from User"), "2025-06-202025-06-20");

        if (table == "alert") {
            QCOMPARE(app.value("select group_concat(question) from Alert"), "Mine?");
            // A refused question must not leave a reminder either. The dates in 2099 keep both
            // questions in the future.
            QVERIFY(
                app.device->notifications().scheduled().contains("HALVENA_NOTIFICATION_CODE_RESPONSE_31"));
            QVERIFY(
                !app.device->notifications().scheduled().contains("HALVENA_NOTIFICATION_CODE_RESPONSE_32"));
        } else {
            QCOMPARE(app.value("select group_concat(doctorname) from PrescriptionBasalInsulin"), "Mine");
        }
    }

    void aReadingWhoseAnswerWasLostIsNotTakenForAnotherPatients()
    {
        Patient app;
        app.rows("insert into Glucose (mobileentitystate, userid, date, time, value) values (2, 7, "
                 "'2025-06-20', '11:00', 143)");
        app.gateway.once("SaveEntity", "Glucose").dropBeforeStoring();
        app.fireTimer("syncTimer");
        // The request failed without telling whether the reading was stored. The negative id marks
        // that doubt, and the next synchronisation looks for the reading at the back end first.
        QTRY_VERIFY(app.value("select id from Glucose").toInt() < 0);

        // The same values, which a back end answers as another patient's.
        app.gateway.execute(
            "insert into glucose (userid, date, time, value) values (7, '2025-06-20', '11:00', 143)");
        app.gateway.once("GetEntities", "Glucose").answerWithMember(0, "userid", 8);
        app.fireTimer("syncTimer");
        // The equal row belongs to somebody else, so it is no proof that the reading arrived. It
        // is sent again, which makes two rows, and then counts as sent.
        QTRY_COMPARE(app.gateway.value("select count(*) from glucose"), 2);
        QTRY_COMPARE(app.value("select mobileentitystate from Glucose"), 1);
    }

    void anotherPatientsLoginClosesTheFirstOnesEditorAndForgetsTheirMail()
    {
        TestApplication app;
        app.start();
        // Signed in without being remembered, as signInAnotherPatient() needs; Patient would not
        // do here.
        app.submitLogin(TestGateway::USER_NAME, TestGateway::PASSWORD, false);
        app.waitForMenus();
        for (const char* key : MAIL)
            sqlite::Parameter::setValue(key, "Ana's");
        app.open("glucose");
        app->tap("add");
        // Leaves an editor open with a value that has not been saved.
        testsupport::pickNumber(*app, "value", "143");

        signInAnotherPatient(app);
        app->waitFor([&] { return app->navigator()->length() == 1; }, "the home screen");
        app->settle();
        QVERIFY(!app->find("value"));
        // The value typed by the first patient is dropped, not stored under the second.
        QCOMPARE(app.value("select count(*) from Glucose"), 0);
        // The fields must be gone, not merely empty.
        for (const char* key : MAIL)
            QVERIFY2(!sqlite::Parameter::existField(key), key);
        QCOMPARE(app.value("select id from User"), 8);
    }

    void aChangeOfPatientThatFailsKeepsTheFirstOnesQuestions()
    {
        TestApplication app;
        // The question is at the back end before the login, which downloads it and schedules its
        // reminder.
        app.gateway.execute("insert into alert (userid, id, date, time, question) "
                            "values (7, 31, '2099-01-01', '13:00', 'Insulin?')");
        app.start();
        app.submitLogin(TestGateway::USER_NAME, TestGateway::PASSWORD, false);
        app.waitForMenus();
        const QString question = "HALVENA_NOTIFICATION_CODE_RESPONSE_31";
        QVERIFY(app.device->notifications().scheduled().contains(question));

        // Clearing the first patient's questions fails in the middle of the change, which then has
        // to be undone as a whole: user, question and reminder all stay.
        app.breakDatabase("delete", "Alert");
        signInAnotherPatient(app);
        QVERIFY(!app->takeError().isEmpty());
        TestApplication::mendDatabase();
        QCOMPARE(app.value("select id from User"), 7);
        QCOMPARE(app.value("select count(*) from Alert"), 1);
        QVERIFY(app.device->notifications().scheduled().contains(question));
    }

    void readingsThatWaitGoWhenALoginCompletes()
    {
        Patient app;
        // State 2 is a reading that waits to be sent; it becomes 1 once the back end has it.
        app.rows("insert into Glucose (mobileentitystate, userid, date, time, value) values (2, 7, "
                 "'2025-06-20', '11:00', 143)");
        // The synchronisation timer is not fired: the login itself sends what waits.
        app.logInAgain();
        QTRY_COMPARE(app.value("select mobileentitystate from Glucose"), 1);
        QCOMPARE(app.gateway.value("select group_concat(value) from glucose"), "143.0");
    }

    void credentialsThatTheBackEndRefusesAreToldOnceWithTheWayBack()
    {
        Patient app;
        // The password changes at the back end alone, so the device goes on using the old one.
        app.gateway.setAccount(TestGateway::PATIENT_ID, TestGateway::USER_NAME, "changed");
        app.rows("insert into Glucose (mobileentitystate, userid, date, time, value) values (2, 7, "
                 "'2025-06-20', '11:00', 143)");
        app.fireTimer("syncTimer");
        QCOMPARE(app->takeMessage(), qtTrId("loginmanager.credentialsrefused"));
        QVERIFY(qobject_cast<LoginView*>(app->navigator()->activeView()));

        app.fireTimer("syncTimer");
        // The second attempt did reach the back end and was refused as well, but this time nothing
        // is said.
        QTRY_COMPARE(app.gateway.count("SaveEntity"), 2);
        app->settle();
        QVERIFY(!app->hasPopup());

        // Signing in with the new password is enough: the waiting reading goes without another
        // timer.
        app.submitLogin(TestGateway::USER_NAME, "changed");
        QTRY_COMPARE(app.value("select mobileentitystate from Glucose"), 1);
        QCOMPARE(app.gateway.value("select group_concat(value) from glucose"), "143.0");
    }
};

QTEST_MAIN(PatientChangeTest)
#include "PatientChangeTest.moc"

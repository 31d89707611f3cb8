/*
 * Drives the application through its login screen against a test gateway and checks the result on
 * the screen, in the device's database and at the gateway. A test builds its own TestApplication,
 * prepares accounts or rules at the gateway, then starts or restarts the app and types credentials
 * or lets remembered ones work. Credentials lie in two places that the tests read and change
 * separately: the User row, and the parameters login.username and login.password, which exist
 * while the patient is to be remembered. A rule made with once() has to be set before the login it
 * is meant to disturb. Slots ending in _data supply the rows for the slot of the same name.
 */
#include "amf/Messages.h"
#include "amf/Value.h"
#include "app/model/Food.h"
#include "app/model/User.h"
#include "app/view/login/LoginView.h"
#include "app/view/user/food/FoodManager.h"
#include "platform/Clock.h"
#include "sqlite/parameters/Parameter.h"
#include "support/Picking.h"
#include "support/TestApplication.h"

#include <QDirIterator>
#include <QTest>

using namespace app;
using testsupport::TestApplication;
using testsupport::TestGateway;

namespace {

// The gateway operation that checks a user name and password. Rules and call counts for login
// attempts are keyed by this text, so it has to match the name the application calls.
constexpr char VALIDATE[] = "ValidateLogin52345dfa";

// Needs both conditions: the login view has to be the active one and its login item has to accept
// input again. A login view that is still busy with an attempt and has the item disabled therefore
// does not count.
bool showsLogin(TestApplication& app)
{
    return qobject_cast<LoginView*>(app->navigator()->activeView())
           && app->property("login", "enabled").toBool();
}

// Joins the names in the order the manager lists them, so a comparison with the result checks the
// sorting as well as the content. A capital or an accent does not move a name: "apple Éclair Pear"
// is the expected order.
QString foodNames()
{
    QStringList names;
    for (const auto& food : FoodManager::getInstance()->entities()->as<Food>())
        names.append(food->name());
    return names.join(' ');
}

} // namespace

class LoginTest : public QObject {
    Q_OBJECT

private slots:
    // Follows one complete first login and then looks at each trace it leaves: the user record,
    // the glucose ranges, the SIM slot, the queries sent and the files written.
    void theFirstLoginStoresThePatientAndNoPasswordInClear()
    {
        TestApplication app;
        // Set before the start so that the login downloads these values. The date format 9 is not
        // taken over: the user ends up with 1, as checked below.
        app.gateway.execute("update user set name = 'Ana', unit = 1, dateformat = 9");
        app.start();
        // Back at the login screen must not leave it or open anything behind it, as nobody is
        // signed in yet.
        app->pressBack();
        QVERIFY(showsLogin(app) && !app->find("backButton"));
        app.logIn();

        QCOMPARE(app->text("greeting"), "Hello, Ana");
        QCOMPARE(User::current()->minobjective(), 3.9);
        QCOMPARE(User::current()->dateformat(), 1);
        QCOMPARE(app.value("select id || username || lastfooddate from User"), "7patient2020-01-01");
        QCOMPARE(app.value("select group_concat(max) from GlucoseRate"), "3.8,6.7,10.0,30.0");
        QCOMPARE(app.device->simSlots().switches.last(), "switchUserSlot");
        // The gateway keeps each patient to their own rows by itself; a real back end runs what it is sent.
        QStringList queries;
        // The second argument of each call is the query text. The list is sorted before the
        // comparison because the order in which the downloads are asked for is not part of what is
        // checked.
        for (const amf::Call& call : app.gateway.calls("GetDynamicEntities"))
            queries.append(call.arguments.value(1).toString());
        queries.sort();
        QCOMPARE(queries,
                 QStringList({"* from alert where userid = 7",
                              "* from prescriptionbasalinsulin where userid = 7 and situation = 'A'",
                              "* from prescriptionbolusinsulin where userid = 7 and situation = 'A'",
                              "* from prescriptionfingerpricking where userid = 7 and situation = 'A'",
                              "* from prescriptionpill where userid = 7 and situation = 'A'",
                              "alertid from unansweredalert where userid = 7",
                              "name, unitid, carbohydrates from food"}));

        // Looks through each file in the storage folder, not just the database, so a password that
        // leaked into a log or a journal would show too.
        for (QDirIterator files(app.device->storageFolder().path(), QDir::Files); files.hasNext();) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The marker "secretbox" of a protected value itself contains "secret", the password
            // looked for. It is cut out first, or each properly protected password would fail the
            // check.
            QVERIFY2(!file.readAll().replace("secretbox", "").contains("secret"),
                     qPrintable(file.fileName()));
        }
    }

    // An upload and a login run at the same time after the start. The upload finishes while the
    // login is held, and the user's slot may come back after the later of the two, not after the
    // first.
    void theCareServicesSlotIsKeptUntilTheLoginHasEndedToo()
    {
        TestApplication app;
        app.logIn();
        // State 2 marks a reading that waits to be sent; it becomes 1 once the gateway has it,
        // which is how the test sees that the upload is over.
        app.rows("insert into Glucose (mobileentitystate, userid, date, time, value) values (2, 7, ?, "
                 "'08:00', 143)",
                 {platform::Clock::today()});
        // Set after the first login, so that it catches the login of the second start.
        app.gateway.once(VALIDATE).holdBeforeStoring();
        app.stop();
        // A reference, so the checks below see the switches added after this line.
        const QStringList& switches = app.device->simSlots().switches;
        app.start();

        QTRY_COMPARE(app.gateway.heldCount(), 1);
        QTRY_COMPARE(app.value("select mobileentitystate from Glucose"), 1);
        // Gives a switch that wrongly followed the upload the time to show up before the list is
        // examined.
        app->settle();
        QVERIFY2(!switches.contains("switchUserSlot"), qPrintable(switches.join(' ')));
        app.gateway.release();
        app.waitForMenus();
        QTRY_COMPARE(switches.last(), "switchUserSlot");
        // One switch for both tasks together: a count of 2 would mean that upload and login had
        // each given the slot back.
        QCOMPARE(switches.count("switchUserSlot"), 1);
    }

    void badInputIsRefusedBeforeAnythingIsSent()
    {
        TestApplication app;
        app.start();
        // Each row breaks a rule that the login checks on the device. A name of a blank and a bar
        // counts as empty, and a password of blanks does too. The second row breaks two rules, an
        // accent in the name and an empty password, and expects the message about the name, so the
        // name is checked first.
        const std::tuple<QString, QString, const char*> cases[] = {
            {" |", "secret", "loginmanager.trylogin.username.empty"},
            {"joão", "", "loginmanager.username.accents"},
            {"patient", " ", "loginmanager.trylogin.password.empty"},
            {"patient", "sécret", "loginmanager.password.accents"},
        };
        for (const auto& [username, password, key] : cases) {
            app.submitLogin(username, password);
            QCOMPARE(app->takeMessage(), qtTrId(key));
            QVERIFY(showsLogin(app));
        }
        // The total covers calls of any operation, so not even the question whether the service is
        // available may have gone out.
        QCOMPARE(app.gateway.count(), 0);
    }

    // Wrong passwords lead through the messages for two tries left, one try left and then twice
    // the same advice, after which the right password still gets in.
    void refusalsAreCountedAndNeverBlock()
    {
        TestApplication app;
        app.start();
        // No text promises a block: the fourth attempt is let through like the others.
        for (const char* triesLeft :
             {"loginmanager.trylogin.twotryleft", "loginmanager.trylogin.onetryleft",
              "loginmanager.trylogin.checkorcall", "loginmanager.trylogin.checkorcall"}) {
            app.submitLogin("patient", "wrong");
            const QString message = app->takeMessage();
            QCOMPARE(message, qtTrId("loginmanager.trylogin.fault") + "\r\n" + qtTrId(triesLeft));
            // Nor does any count attempts down to a block that never comes.
            QVERIFY2(!message.contains("attempt"), qPrintable(message));
        }
        // The fifth attempt is made with the keyboard alone. Return in the name field has to move
        // on to the password; Ctrl+A selects the "wrong" left there, so that "secret" replaces it
        // and is not appended; the last Return submits.
        app->enter("txtUsername", "patient");
        app->press(Qt::Key_Return);
        app->press(Qt::Key_A, Qt::ControlModifier);
        app->type("secret");
        app->press(Qt::Key_Return);
        app.waitForMenus();
    }

    void aRememberedPatientGetsInWithAndWithoutTheBackEnd()
    {
        TestApplication app;
        app.logIn();
        app.restart();
        app.waitForMenus();
        // One check for the first login and one for the restart: remembered credentials are still
        // put to the back end when it can be reached.
        QCOMPARE(app.gateway.count(VALIDATE), 2);

        // With the gateway stopped, the same restart has to fall back on what the device has
        // stored, and without a message.
        app.gateway.stop();
        app.restart();
        app.waitForMenus();
        QCOMPARE(User::current()->id(), 7);
        QVERIFY(!app->hasPopup());
    }

    // Goes through three states: nothing stored and no back end, then a login that is not to be
    // remembered, then no back end again. Not remembering empties the name field at the next
    // start, but the device can still check what is typed.
    void withoutTheBackEndOnlyTheStoredCredentialsGetIn()
    {
        TestApplication app;
        app.gateway.stop();
        app.start();
        app.submitLogin("patient", "secret");
        QCOMPARE(app->takeMessage(), qtTrId("loginmanager.cannotconnect"));

        app.gateway.start();
        app.submitLogin("patient", "secret", false);
        app.waitForMenus();
        app.gateway.stop();
        app.restart();
        QCOMPARE(app->text("txtUsername"), "");
        // A wrong password without the back end gives the message about the connection, not a
        // refusal, since nobody has refused it.
        app.submitLogin("patient", "other");
        QCOMPARE(app->takeMessage(), qtTrId("loginmanager.cannotconnect"));
        app.logIn();
    }

    void aPasswordOfAnotherDeviceCountsAsNone()
    {
        TestApplication app;
        app.logIn();
        // Has the form of a protected password, but its 64 bytes are made up, so this device
        // cannot open it.
        const QString foreign = "secretbox:1:" + QByteArray(64, 'x').toBase64();
        // Both places get the foreign value; if one kept the real password, the restart could
        // still sign in with it.
        app.rows("update User set password = ?", {foreign});
        sqlite::Parameter::setValue("login.password", foreign);
        app.gateway.stop();
        app.restart();

        QCOMPARE(app->text("txtUsername"), "patient");
        QCOMPARE(app->text("txtPassword"), "");
        // The stored text typed as it stands must not match either. A login that compared raw
        // stored text with the input would let it in.
        app.submitLogin("patient", foreign);
        QCOMPARE(app->takeMessage(), qtTrId("loginmanager.cannotconnect"));
    }

    void aFailedBackgroundLoginEndsAtTheLoginScreen()
    {
        TestApplication app;
        app.logIn();
        // Remembered credentials that the device has never seen through a login.
        sqlite::Parameter::setValue("login.username", "someone");
        // The service reports itself as not available, which sends the login to the stored record.
        // That record belongs to "patient", so "someone" is not let in.
        app.gateway.once("IsServiceActive").answer("false");
        app.restart();
        QCOMPARE(app->takeMessage(), qtTrId("loginmanager.isserviceavailable.fault"));
        QVERIFY(showsLogin(app));
    }

    // Crosses two ways of signing in with four failures, giving eight rows. A null message stands
    // for a failure that the patient is not told about.
    void aKnownPatientGetsInWhenTheBackEndFailsToAnswer_data()
    {
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        const QString unavailable = "loginmanager.isserviceavailable.fault";
        for (const bool remembered : {true, false}) {
            const char* how = remembered ? "remembered, " : "typed, ";
            QTest::addRow("%snot available", how) << remembered << "false" << unavailable;
            QTest::addRow("%snull for available", how) << remembered << "null" << unavailable;
            QTest::addRow("%sanswer dropped", how) << remembered << "drop" << QString();
            QTest::addRow("%sanswer lost after the check", how) << remembered << "lost" << QString();
        }
    }

    // The first login makes the patient known; the failure is set up after it and so hits the
    // login that follows the restart. Whatever fails, the patient must end up signed in with the
    // stored record.
    void aKnownPatientGetsInWhenTheBackEndFailsToAnswer()
    {
        QFETCH(bool, remembered);
        QFETCH(QString, failure);
        QFETCH(QString, message);
        TestApplication app;
        app.gateway.execute("update user set name = 'Ana'");
        app.start();
        app.submitLogin("patient", "secret", remembered);
        app.waitForMenus();
        // "drop" loses the check before the gateway has acted on it and "lost" loses the answer
        // afterwards. The other values become the answer to the availability question, where
        // "null" is turned into an invalid variant.
        if (failure == "drop")
            app.gateway.once(VALIDATE).dropBeforeStoring();
        else if (failure == "lost")
            app.gateway.once(VALIDATE).dropAfterStoring();
        else
            app.gateway.once("IsServiceActive").answer(failure == "null" ? QVariant() : QVariant(failure));
        app.restart();
        if (!remembered)
            app.submitLogin("patient", "secret", false);

        // isNull() rather than isEmpty() goes with the QString() in the rows. Without a message
        // expected, a stray one would be found by the hasPopup() check below.
        if (!message.isNull())
            QCOMPARE(app->takeMessage(), qtTrId(qPrintable(message)));
        app.waitForMenus();
        QVERIFY(!app->hasPopup());
        QCOMPARE(User::current()->id(), 7);
        QCOMPARE(app->text("greeting"), "Hello, Ana");
    }

    // The wrong password after the lost answer gets the message of a first refusal, two tries
    // left. Had the lost answer been counted, one try left would appear instead.
    void aLostAnswerIsNoRefusal()
    {
        TestApplication app;
        app.start();
        app.gateway.once(VALIDATE).dropBeforeStoring();
        app.submitLogin("patient", "secret");
        QCOMPARE(app->takeMessage(), qtTrId("loginmanager.cannotconnect"));
        QVERIFY(showsLogin(app));
        app.submitLogin("patient", "wrong");
        QVERIFY(app->takeMessage().endsWith(qtTrId("loginmanager.trylogin.twotryleft")));
    }

    void aUserRecordWhoseNumbersAreNoNumbersSignsInWithThemMissing()
    {
        TestApplication app;
        // 9e999 is beyond the range of a double, so SQLite stores infinity. The two texts and the
        // infinity each arrive as 0, while the valid 4 beside them is kept.
        app.gateway.execute("update user set correctionfactor = 'n/d', choinsulinratio = 'abc', "
                            "maxobjective = 9e999, minobjective = 4");
        app.logIn();
        QCOMPARE(
            app.value("select correctionfactor || ' ' || choinsulinratio || ' ' || maxobjective || ' ' || "
                      "minobjective from User"),
            "0.0 0 0.0 4.0");
    }

    void anAnswerWithoutARealUserIsARefusal_data()
    {
        QTest::addColumn<QVariant>("id");
        QTest::newRow("0") << QVariant(0);
        QTest::newRow("negative") << QVariant(-7);
        QTest::newRow("not a number") << QVariant("seven");
        QTest::newRow("none") << QVariant();
    }

    // The answer arrives intact but its user has no usable id. It has to be treated like a first
    // wrong password and to leave no User row behind.
    void anAnswerWithoutARealUserIsARefusal()
    {
        QFETCH(QVariant, id);
        TestApplication app;
        QVariantMap user{{"name", "Nobody"}, {"username", "patient"}};
        // An invalid variant leaves the member out altogether, which is a different case from an
        // id of 0.
        if (id.isValid())
            user["id"] = id;
        app.gateway.once(VALIDATE).answer(QVariantMap{{"a", true}, {"b", amf::makeObject("User", user)}});
        app.start();
        app.submitLogin("patient", "secret");

        QCOMPARE(app->takeMessage(),
                 qtTrId("loginmanager.trylogin.fault") + "\r\n" + qtTrId("loginmanager.trylogin.twotryleft"));
        QVERIFY(showsLogin(app));
        QCOMPARE(app.value("select count(*) from User"), 0);
        // The rule was for one call, so this login gets the gateway's real answer, and the odd one
        // before must not stand in its way.
        app.logIn();
        QCOMPARE(app.value("select id from User"), 7);
    }

    void aPasswordStoredInClearIsProtectedByTheNextLogin_data()
    {
        QTest::addColumn<bool>("isReachable");
        QTest::newRow("with the back end") << true;
        QTest::newRow("without it") << false;
    }

    // Puts the plain password into both places it is kept, then signs in through it. The login has
    // to accept the plain form once and replace it with the protected one, with or without the
    // back end.
    void aPasswordStoredInClearIsProtectedByTheNextLogin()
    {
        QFETCH(bool, isReachable);
        TestApplication app;
        app.logIn();
        app.rows("update User set password = 'secret'");
        sqlite::Parameter::setValue("login.password", "secret");
        if (!isReachable)
            app.gateway.stop();
        app.restart();
        app.waitForMenus();

        QVERIFY(app.value("select password from User").toString().startsWith("secretbox:"));
        QVERIFY(sqlite::Parameter::getValue("login.password").startsWith("secretbox:"));
        QCOMPARE(User::current()->password(), "secret");
        // The second restart starts from the protected values and shows that they can be opened
        // again.
        app.restart();
        app.waitForMenus();
    }

    // The first patient has a scheduled question and an unsent reading when somebody else signs
    // in. As long as the reading cannot leave, the other login is refused and nothing is removed;
    // once it is sent, the first patient's data gives way.
    void anotherPatientNeverSeesNorSendsTheFirstOnesDiary()
    {
        TestApplication app;
        app.gateway.execute("update user set name = ? where id = 7", {"Ana"});
        // The date lies far ahead so that the question is still to come and gets a scheduled
        // notification, whose name ends in the alert's id, 31.
        app.gateway.execute("insert into alert (userid, id, date, time, question) "
                            "values (7, 31, '2099-01-01', '13:00', 'Insulin?')");
        app.start();
        app.submitLogin("patient", "secret", false);
        app.waitForMenus();
        const QString question = "HALVENA_NOTIFICATION_CODE_RESPONSE_31";
        QVERIFY(app.device->notifications().scheduled().contains(question));
        app.gateway.setAccount(8, "other", "word");
        app.gateway.execute("update user set name = ? where id = 8", {"Other Person"});
        // Keeps the reading on the device: each attempt to send it fails until clearRules().
        app.gateway.always("SaveEntity").fault();
        app.rows("insert into Glucose (mobileentitystate, userid, date, time, value) values (2, 0, ?, "
                 "'08:00', 143)",
                 {platform::Clock::today()});
        app.restart();
        app.submitLogin("other", "word", false);

        QCOMPARE(app->takeMessage(), qtTrId("loginmanager.otherpatient.pending"));
        QVERIFY(showsLogin(app));
        QCOMPARE(app.value("select group_concat(id) from User"), 7);
        QCOMPARE(app.value("select count(*) from Glucose"), 1);

        // Once the reading has gone, the device is the other patient's, with nothing of the first one.
        app.gateway.clearRules();
        app.restart();
        // The upload after the start has to end before the other patient signs in, or the login
        // would be refused as before.
        QTRY_COMPARE(app.value("select mobileentitystate from Glucose"), 1);
        app.submitLogin("other", "word", false);
        app.waitForMenus();
        QCOMPARE(app->text("greeting"), "Hello, Other Person");
        QCOMPARE(app.value("select group_concat(id) from User"), 8);
        QCOMPARE(app.value("select count(*) from Glucose"), 0);
        QVERIFY(!app.device->notifications().scheduled().contains(question));
        app.open("glucose");
        QCOMPARE(app->text("lblEmpty"), qtTrId("glucoseview.list.notsynchronised"));
        // The reading reached the back end under patient 7 and not under 8, who signed in
        // afterwards.
        QCOMPARE(app.gateway.value("select group_concat(userid) from glucose"), 7);
    }

    // The first login is not remembered, so the relogin timer brings up the login screen over a
    // half-filled form. The value typed there must survive the login and still be saved.
    void theDailyLoginLeavesTheOpenScreensAsTheyWere()
    {
        TestApplication app;
        app.start();
        app.submitLogin("patient", "secret", false);
        app.waitForMenus();
        app.open("glucose");
        app->tap("add");
        testsupport::pickNumber(*app, "value", "143");
        app.fireTimer("reloginTimer");
        app.submitLogin("patient", "secret", false);

        app->waitFor([&] { return !qobject_cast<LoginView*>(app->navigator()->activeView()); }, "the login");
        app->settle();
        QCOMPARE(app->text("value"), "143");
        app->tap("save");
        QTRY_COMPARE(app.value("select value from Glucose"), 143);
    }

    void changedCredentialsAreStoredThoughNothingIsDownloaded_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::newRow("password") << "patient"
                                  << "changed";
        QTest::newRow("user name") << "renamed"
                                   << "secret";
    }

    // The account changes at the gateway while the device still remembers the old credentials. The
    // timer's login with those is refused, and the typed new ones have to update the stored user
    // without a second download.
    void changedCredentialsAreStoredThoughNothingIsDownloaded()
    {
        QFETCH(QString, userName);
        QFETCH(QString, password);
        TestApplication app;
        app.logIn();
        // A value that the back end does not have. It would be overwritten if the login downloaded
        // the user record again, so 2.5 at the end shows that it did not.
        app.rows("update User set correctionfactor = 2.5");
        app.rows("insert into Glucose (id, userid, value, mobileentitystate) values (101, 7, 90, 1)");
        app.gateway.setAccount(7, userName, password);
        app.fireTimer("reloginTimer");
        QVERIFY(app->takeMessage().endsWith(qtTrId("loginmanager.trylogin.twotryleft")));
        app.submitLogin(userName, password, false);
        app.waitForMenus();

        QCOMPARE(app.gateway.count("GetDynamicEntities", "food"), 1);
        QCOMPARE(User::current()->username(), userName);
        QCOMPARE(User::current()->password(), password);
        QCOMPARE(app.value("select group_concat(id || username) from User"), "7" + userName);
        QCOMPARE(app.value("select count(*) from Glucose"), 1);
        QCOMPARE(User::current()->correctionfactor(), 2.5);
        // Not to be remembered any more, the patient is forgotten.
        QVERIFY(!sqlite::Parameter::existField("login.password"));
        QVERIFY(!sqlite::Parameter::existField("login.username"));
    }

    // With each download failing, the other patient still gets in. The glucose meter is kept from
    // the earlier user, the correction factor falls back to 0.0, and the row reads 8, other, mine,
    // 0.0 run together.
    void anotherPatientReplacesTheStoredOneAndDownloadsAll()
    {
        TestApplication app;
        app.start();
        app.submitLogin("patient", "secret", false);
        app.waitForMenus();
        app.rows("update User set glucosemeter = 'mine', correctionfactor = 2.5");
        app.gateway.setAccount(8, "other", "word");
        app.gateway.always("GetDynamicEntities").fault();
        app.restart();
        app.submitLogin("other", "word");
        app.waitForMenus();

        QCOMPARE(app.gateway.count("GetDynamicEntities", "food"), 2);
        QCOMPARE(
            app.value("select group_concat(id || username || glucosemeter || correctionfactor) from User"),
            "8othermine0.0");
        // No foods have arrived, so no date may claim that they have.
        QVERIFY(User::current()->lastfooddate().isNull());
    }

    // isReplaced tells whether the new list takes the place of the old one. A failed or missing
    // list leaves the old foods, while a list with single bad rows or members is still taken.
    void theFoodsAreDownloadedOnlyWhenNewerAndOnlyWhole_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("isReplaced");
        QTest::newRow("same day") << "2020-01-01"
                                  << "" << false;
        QTest::newRow("later day") << "2020-01-02"
                                   << "" << true;
        QTest::newRow("unreadable date") << "soon"
                                         << "" << true;
        QTest::newRow("fault") << "2020-01-02"
                               << "fault" << false;
        QTest::newRow("no list") << "2020-01-02"
                                 << "refusal" << false;
        QTest::newRow("a member that is no number") << "2020-01-02"
                                                    << "row" << true;
        QTest::newRow("null") << "2020-01-02"
                              << "null" << false;
        QTest::newRow("rows that are no objects") << "2020-01-02"
                                                  << "strays" << true;
        QTest::newRow("a number that is not finite") << "2020-01-02"
                                                     << "not finite" << true;
        QTest::newRow("a text that is not finite") << "2020-01-02"
                                                   << "infinite text" << true;
        QTest::newRow("carbohydrates below 0") << "2020-01-02"
                                               << "below 0" << true;
    }

    void theFoodsAreDownloadedOnlyWhenNewerAndOnlyWhole()
    {
        QFETCH(QString, date);
        QFETCH(QString, failure);
        QFETCH(bool, isReplaced);
        TestApplication app;
        app.gateway.execute("insert into food (name, carbohydrates) values ('Pear', 1), ('apple', 1)");
        app.logIn();

        // A negative or infinite amount is stored at the gateway itself; the other faults are made
        // by a rule on the answer or by changing another row.
        const QVariant grams = failure == "below 0"         ? QVariant(-50)
                               : failure == "infinite text" ? QVariant(qInf())
                                                            : QVariant(12.5);
        app.gateway.execute("insert into food (name, carbohydrates) values ('Éclair', ?)", {grams});
        // First, so that a replacement that stopped at it or left it out would show.
        if (failure == "row")
            app.gateway.execute("update food set carbohydrates = 'some' where name = 'Pear'");
        app.gateway.execute("update user set lastfooddate = ?", {date});
        // The return type is spelled out because plain deduction would copy the rule, and the
        // fault set on a copy would not reach the gateway. Calling it lazily keeps the rows
        // without a failure free of rules.
        const auto download = [&]() -> TestGateway::Rule& {
            return app.gateway.once("GetDynamicEntities", "food");
        };
        if (failure == "fault")
            download().fault();
        else if (failure == "refusal")
            download().refuse();
        else if (failure == "null")
            download().answerNull();
        else if (failure == "strays")
            download().answerWithRowsBefore({"Pear", 5, QVariant()});
        else if (failure == "not finite")
            download().answerWithMember(2, "carbohydrates", qQNaN());
        app.restart();
        app.waitForMenus();

        QVERIFY(!app->hasPopup());
        QCOMPARE(foodNames(), isReplaced ? "apple Éclair Pear" : "apple Pear");
        // The date moves together with the list. After a failed download it stays at 2020-01-01,
        // so it does not vouch for foods that never came; an unreadable "soon" is stored as it
        // stands.
        QCOMPARE(User::current()->lastfooddate(), isReplaced ? date : "2020-01-01");
        // "finite" is found in "not finite" and in "infinite text" alike. In these cases and for
        // -50 the éclair's 12.5 becomes 0.0, while in the case "row" it is the pear, first in the
        // table, that gets 0.0.
        const bool isNulled = failure == "below 0" || failure.contains("finite");
        QCOMPARE(app.value("select group_concat(carbohydrates) from Food"), !isReplaced ? "1.0,1.0"
                                                                            : failure == "row"
                                                                                ? "0.0,1.0,12.5"
                                                                            : isNulled ? "1.0,1.0,0.0"
                                                                                       : "1.0,1.0,12.5");
    }
};

QTEST_MAIN(LoginTest)
#include "LoginTest.moc"

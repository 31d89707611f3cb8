/*
 * Sends mails from the mail screen and the error view to a test gateway, then compares what the
 * gateway received with what the user was told. openMail logs in, fills in the user's doctor and
 * name and opens the screen; send taps the button and returns the message that follows. The
 * gateway can be told to refuse, fault, drop or hold the next "Send", which lets a test fail one
 * attempt and repeat it on the same screen. Each test has its own application, so the mails are
 * counted from zero.
 */
#include "app/model/User.h"
#include "framework/datamanager/cloud/RemoteService.h"
#include "mobileframework/view/ErrorView.h"
#include "mobileframework/view/Message.h"
#include "mobileframework/view/WaitView.h"
#include "platform/BuildSettings.h"
#include "support/TestApplication.h"

#include <QTest>

using app::User;
using namespace std::chrono_literals;
using testsupport::TestApplication;

namespace {

constexpr char DOCTOR[] = "doctor@example.org";
// The expected body is compared character by character, so a change to the captions or markup of
// the mail has to be made here too.
constexpr char TABLE_TOP[] =
    R"(<html><body><table border="1"><tr><th colspan="7">Glucose readings</th></tr>)"
    "<tr><td>Date</td><td>Time</td><td></td><td>Glucose (mg/dl)</td><td>Carbohydrates (g)</td>"
    "<td>Insulin units</td><td>Notes</td></tr>";
// Closes the table with a row of one empty cell, which is also there when the diary has no
// readings.
constexpr char TABLE_BOTTOM[] = "<tr><td></td></tr></table></body></html>";

// The address and name are set before the screen opens, because it takes its texts from them then.
// Without a name the subject is "Glucose diary" with nothing after it.
void openMail(TestApplication& app, const QString& doctor, const QString& name = {})
{
    app.logIn();
    User::current()->setDoctoremail(doctor);
    User::current()->setName(name);
    app.open("mail");
}

// Returns the message whether the mail was sent, failed or was refused for want of an address, so
// the caller compares the text.
QString send(TestApplication& app)
{
    app->tap("save");
    return app->takeMessage();
}

} // namespace

class EMailTest : public QObject {
    Q_OBJECT

private slots:
    void theDoctorGetsTheDiaryAsATable()
    {
        TestApplication app;
        openMail(app, DOCTOR, "Ana Silva");
        // The note holds markup, a Windows line break and the table's placeholder. In the mail the
        // markup is escaped, the line break becomes one <br/>, and the placeholder stays plain
        // text instead of being replaced by another table.
        app.rows("insert into Glucose (date, time, postprandial, value, carbohydrates, insulineunits, notes) "
                 "values ('2024-05-07', '08:30', 1, 5.6, 45, 2, ?)",
                 {"<b>pão</b>; &\r\n#glucose_table#"});
        // Forgets the switches made up to here, so that the list below holds those of the sending
        // alone.
        app.device->simSlots().switches.clear();
        QCOMPARE(send(app), qtTrId("emailmanager.send.sucessfull"));
        QCOMPARE(app.device->simSlots().switches, QStringList{"switchDedicatedNetworkSlot"});

        // Yields an empty mail if none has arrived, so the comparisons fail instead of reading
        // past the end.
        const gateway::Mail mail = app.gateway.mails().value(0);
        QCOMPARE(mail.to, DOCTOR);
        QCOMPARE(mail.subject, "Glucose diary - Ana Silva");
        QVERIFY(mail.isHtml);
        QCOMPARE(mail.body, "<html><body>" + qtTrId("emailview.body.sample") + "<br/>" + TABLE_TOP
                                + "<tr><td>2024-05-07</td><td>08:30</td><td>After the meal</td><td>5,6</td>"
                                  "<td>45</td><td>2</td>"
                                  "<td>&lt;b&gt;pão&lt;/b&gt;; &amp;<br/>#glucose_table#</td></tr>"
                                + TABLE_BOTTOM + "</body></html>");
    }

    void theLastMailsTextsAreOfferedAgain()
    {
        TestApplication app;
        openMail(app, {});
        QCOMPARE(app->text("subject"), "Glucose diary");
        QCOMPARE(send(app), qtTrId("emailmanager.to.empty"));
        // An empty address is refused on the device, before a request goes out.
        QCOMPARE(app.gateway.count("Send"), 0);

        const QString body = "I'm <low\n\n#glucose_table##glucose_table#";
        app->enter("to", "o'neil@example.org");
        // Typing a letter and deleting it leaves a subject that the user has emptied. It must come
        // back empty and not as "Glucose diary".
        app->enter("subject", "x");
        app->press(Qt::Key_Backspace);
        app->enter("body", body);
        send(app);
        const QString table = QString(TABLE_TOP) + TABLE_BOTTOM;
        // Two placeholders side by side give two whole tables, and each of the two newlines gives
        // its own <br/>.
        QCOMPARE(app.gateway.mails().value(0).body,
                 "<html><body>I'm &lt;low<br/><br/>" + table + table + "</body></html>");

        // Cancelled texts are not remembered; the screen offers those of the last mail sent.
        app->enter("subject", "Not sent");
        app->tap("cancel");
        app.open("mail");
        QCOMPARE(app->text("to"), "o'neil@example.org");
        QCOMPARE(app->text("subject"), "");
        QCOMPARE(app->text("body"), body);

        app->pressBack();
        User::current()->setDoctoremail(DOCTOR);
        app.open("mail");
        // The doctor's address in the user's data goes before the address of the last mail.
        QCOMPARE(app->text("to"), DOCTOR);
    }

    void everyFailureIsShownAndTheMailCanBeSentAgain()
    {
        TestApplication app;
        openMail(app, DOCTOR);
        // An answer of false, 0, empty text or null counts as a failure, although the request
        // itself went through.
        for (const QVariant& answer : QVariantList{false, 0, "", {}}) {
            app.gateway.once("Send").answer(answer);
            QCOMPARE(send(app), qtTrId("emailmanager.send.fail"));
        }
        // The care service answered, so the mail is known not to have gone.
        app.gateway.once("Send").fault();
        QCOMPARE(send(app), qtTrId("emailmanager.send.fault"));
        app.gateway.once("Send").dropBeforeStoring();
        app->tap("save");
        // The care service's answers are titled like the screen.
        const auto* message = app->waitForPopup<mobileframework::Message>();
        QVERIFY(message);
        QCOMPARE(message->property("title").toString(), qtTrId("menu.mail"));
        QCOMPARE(app->takeMessage(), qtTrId("emailmanager.send.connectionfail"));

        // Without its table the diary cannot be read, so an error takes the place of a message,
        // and no popup may stay behind. With the table back, the same screen sends.
        app.rows("alter table Glucose rename to Elsewhere");
        app->tap("save");
        QVERIFY(app->takeError().contains("no such table"));
        QVERIFY(!app->hasPopup());
        app.rows("alter table Elsewhere rename to Glucose");
        QCOMPARE(send(app), qtTrId("emailmanager.send.sucessfull"));
        // Of all the attempts above, the last one alone has left a mail at the gateway.
        QCOMPARE(app.gateway.mails().size(), 1);
    }

    void aMailGoesOnceAndOutlivesItsScreen()
    {
        TestApplication app;
        openMail(app, DOCTOR);
        // The slow switch leaves time to go back before the request is out, and the held answer
        // arrives when the screen has long gone.
        app.device->simSlots().switchTime = 2s;
        app.gateway.once("Send").holdAfterStoring();
        app->tap("save");
        // A disabled button keeps a second tap from sending the mail twice.
        QVERIFY(!app->item("save")->isEnabled());
        app->pressBack();
        QCOMPARE(app->navigator()->length(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(app.gateway.heldCount(), 1, 20'000);
        // The wait view belongs to the sending and not to the mail screen, so it shows over the
        // home screen until the answer is released.
        QVERIFY(app->waitForPopup<mobileframework::WaitView>());
        app.gateway.release();
        QCOMPARE(app->takeMessage(), qtTrId("emailmanager.send.sucessfull"));
        QVERIFY(!app->hasPopup());
    }

    void anErrorReportGoesToTheGatewayOfTheMoment()
    {
        TestApplication app;
        testsupport::TestGateway other;
        app.logIn();
        // Changed after login, so the report has to look up the address when it is sent.
        framework::RemoteService::shared().endPoint = other.endPoint().toString();

        mobileframework::ErrorView::show("disk I/O error");
        app->tap("report");
        QCOMPARE(app->takeMessage(), qtTrId("emailmanager.send.sucessfull"));
        QCOMPARE(other.mails().size(), 1);
        QCOMPARE(other.mails().first().to, platform::BuildSettings::SUPPORT_ADDRESS);
        QVERIFY(other.mails().first().body.endsWith("Error message: disk I/O error"));
    }
};

QTEST_MAIN(EMailTest)
#include "EMailTest.moc"

/*
 * Checks the popups that speak to the user, namely messages, errors, the busy notice and
 * questions, and the texts a CloudManager shows after a save. A popup is opened through its static
 * show method, then read and closed through TestWindow, whose take methods return the text of the
 * top one. Fakes stand in for mail and for the text source, and OnlineWindow adds a gateway whose
 * answers a test sets beforehand. Tests that end with hasPopup make sure nothing is left open.
 */
#include "app/model/AlertReply.h"
#include "framework/locale/LocaleManager.h"
#include "mobileframework/components/Confirmation.h"
#include "mobileframework/datamanager/cloud/CloudManager.h"
#include "mobileframework/locale/LocaleManager.h"
#include "mobileframework/view/ErrorView.h"
#include "mobileframework/view/Message.h"
#include "mobileframework/view/WaitView.h"
#include "support/TestSession.h"
#include "support/TestWindow.h"

#include <QSignalSpy>
#include <QTest>

using namespace mobileframework;
using testsupport::TestWindow;

namespace {

// Keeps just the latest mail. The format flag is stored as a word so that one list comparison
// covers all five arguments.
struct Outbox : IErrorMail {
    void send(const QString& from, const QString& to, const QString& subject, const QString& body,
              bool isHTML) override
    {
        sent = {from, to, subject, body, isHTML ? "html" : "plain"};
    }

    QStringList sent;
};

// Answers any key with its upper-case form, so a text from this source is easy to tell from a
// translated one.
struct Shouting : framework::IGenericLocale {
    QString getText(const QString& key) const override { return key.toUpper(); }
};

/// A window on a device whose remoting reaches a gateway.
struct OnlineWindow {
    // The window is wrapped after the application is prepared and shown, which is why it is an
    // optional filled here. The manager gets an entity at once, so save has something to send.
    OnlineWindow()
    {
        TestWindow::prepare();
        application.show();
        window.emplace(application);
        manager.setEntity(std::make_shared<app::AlertReply>());
    }

    // Declared first, so the session is built before the application and the manager and destroyed
    // after them.
    testsupport::TestSession session;
    ApplicationWindow application;
    std::optional<TestWindow> window;
    CloudManager manager;
};

} // namespace

class MessagesTest : public QObject {
    Q_OBJECT
private slots:
    void messagesStackAndShieldTheScreen()
    {
        TestWindow window;
        window.load(R"(Button { objectName: "below"; checkable: true }
                       TextInput { objectName: "field"; y: 60 })");
        window.enter("field", "a");
        Message::show("first", "Title");
        Message::show("<b>second</b>");
        // Only the newest popup is read. It was shown without a title, so its texts are the
        // message, with its tags visible, and the button.
        QCOMPARE(window.texts(PopUp::top()), QStringList({"<b>second</b>", "OK"}));
        QCOMPARE(window.property("message", "textFormat").toInt(), int(Qt::PlainText));

        // Neither the tap nor the typed letter may get through while messages are open.
        window.tap("below");
        window.type("b");
        QCOMPARE(window.takeMessage(), "<b>second</b>");
        QCOMPARE(window.text("title"), "Title");
        QCOMPARE(window.takeMessage(), "first");
        // Once both are closed, typing reaches the field again without a new tap, so "b" is
        // missing and "c" follows "a".
        window.type("c");
        QCOMPARE(window.property("below", "checked"), false);
        QCOMPARE(window.text("field"), "ac");
    }

    void aLongMessageStaysCentredAndClosable()
    {
        TestWindow window({.dpi = 120, .points = {320, 480}});
        // 80 times 20 characters is far more than the small screen holds, so the popup must limit
        // its own height.
        Message::show(QString("A long explanation. ").repeated(80), "Title");
        for (int turn = 0; turn < 2; ++turn) {
            // Turning comes before the checks, so landscape is tested first and portrait second.
            window.turn();
            const QRectF screen(QPointF(), window.window()->size());
            QVERIFY(screen.contains(TestWindow::rectOf(PopUp::top())));
            QVERIFY(TestWindow::rectOf(PopUp::top()).contains(TestWindow::rectOf(window.item("close"))));
            // Two pixels, summed over both directions, are allowed for rounding.
            QVERIFY((TestWindow::centerOf(PopUp::top()) - screen.center()).manhattanLength() <= 2);
        }
        window.takeMessage();
    }

    void keysAreReadFromTheFirstInstalledTextSource()
    {
        TestWindow window;
        LocaleManager::addLanguage("en_US", "English");
        Message::showKey("delete", "edit");
        // The title comes first on screen although its key is the second argument.
        QCOMPARE(window.texts(PopUp::top()), QStringList({"Edit", "Delete", "OK"}));

        framework::LocaleManager::setGenericLocale(std::make_unique<Shouting>());
        // Adding a language afterwards changes nothing: the installed source still answers.
        LocaleManager::addLanguage("it_IT", "Italiano");
        Message::showKey("text", " | ");
        // The title key " | " leaves the popup without a title.
        QCOMPARE(window.texts(PopUp::top()), QStringList({"TEXT", "OK"}));
        ErrorView::showKey("fault");
        // No mail handler is set in this test, and the error offers no report button.
        QVERIFY(!window.find("report"));
        QCOMPARE(window.takeError(), "FAULT");
    }

    void thereIsOneBusyPopupWhichOnlyTheProgramCloses()
    {
        TestWindow window;
        WaitView::show();
        QCOMPARE(window.text("lblMessage"), "Please wait…");
        // A second call replaces the text in the open popup instead of stacking another.
        WaitView::show("Sending");
        window.pressBack();
        window.tapAt({5, 5});
        QCOMPARE(PopUp::all().size(), 1);
        QCOMPARE(window.text("lblMessage"), "Sending");

        Message::show("Done");
        // Closing takes away the busy popup beneath and leaves the message on top. The second call
        // finds nothing to close and must not take the message instead.
        WaitView::close();
        WaitView::close();
        QCOMPARE(window.takeMessage(), "Done");
        QVERIFY(!window.hasPopup());
    }

    // An empty answer list means the handler was never called, which differs from a list holding
    // false. Tapping beside the question or pressing back closes it without an answer, even when
    // cancelling is to be heard. The empty control name stands for the back key.
    void aQuestionIsAnsweredByItsButtonsOnly_data()
    {
        QTest::addColumn<bool>("alsoOnCancel");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<bool>>("answers");
        QTest::newRow("ok") << false << "ok" << QList{true};
        QTest::newRow("cancel unheard") << false << "cancel" << QList<bool>();
        QTest::newRow("cancel heard") << true << "cancel" << QList{false};
        QTest::newRow("beside") << true << "owner" << QList<bool>();
        QTest::newRow("back key") << true << "" << QList<bool>();
    }

    void aQuestionIsAnsweredByItsButtonsOnly()
    {
        QFETCH(bool, alsoOnCancel);
        QFETCH(QString, control);
        TestWindow window;
        window.load(R"(Button { objectName: "owner"; anchors.bottom: parent.bottom })");
        QList<bool> heard;
        // The question must be gone by the time its answer arrives, so a handler can open the next
        // popup. A failing QVERIFY leaves only the lambda, and the answer is then not recorded.
        const auto hear = [&](const ConfirmationEvent& event) {
            QVERIFY(!window.hasPopup());
            heard.append(event.confirmed());
        };
        const auto* question = Confirmation::show("Sure?", window.item("owner"), this, hear, alsoOnCancel);
        // The popup needs its final layout before its place above the owner can be measured.
        window.settle();
        QVERIFY(TestWindow::rectOf(question).bottom() < TestWindow::rectOf(window.item("owner")).top());

        if (control.isEmpty())
            window.pressBack();
        else
            window.tap(control);
        QVERIFY(!window.hasPopup());
        QTEST(heard, "answers");
    }

    // A null sender omits the contact line, while an empty one keeps it with nothing after the
    // colon. In the error, markup is escaped and line ends become breaks that stay unescaped;
    // "\r\n" counts as one line end and "\n\n" as two.
    void anErrorIsReportedByMail_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown") << QString() << ""
                                 << "a <i> & b"
                                 << "a &lt;i&gt; &amp; b";
        QTest::newRow("empty") << ""
                               << "Contact from: <br><br>"
                               << "a <i> & b"
                               << "a &lt;i&gt; &amp; b";
        QTest::newRow("markup") << "Ana <a@b.pt>"
                                << "Contact from: Ana &lt;a@b.pt&gt;<br><br>"
                                << "a <i> & b"
                                << "a &lt;i&gt; &amp; b";
        QTest::newRow("lines") << QString() << ""
                               << "no such table: Glucose\r\nin <select>\n\nend"
                               << "no such table: Glucose<br/>in &lt;select&gt;<br/><br/>end";
    }

    void anErrorIsReportedByMail()
    {
        QFETCH(QString, from);
        QFETCH(QString, contact);
        QFETCH(QString, error);
        QFETCH(QString, message);
        TestWindow window({.system = platform::DeviceProfile::System::Ios});
        const auto outbox = std::make_shared<Outbox>();
        ErrorView::setErrorMail(outbox);
        ErrorView::setApplicationName("Halvena");
        ErrorView::setReportTo("support@example.org");
        ErrorView::setReportFrom(from);

        ErrorView::show(error);
        window.tap("report");
        QVERIFY(!window.hasPopup());
        // The first argument stays empty whatever the sender is, because the contact goes into the
        // body.
        QCOMPARE(outbox->sent,
                 QStringList({"", "support@example.org", "Reported error in Halvena Mobile for iOS",
                              contact + "Error message: " + message, "html"}));
    }

    void theAnswerToASaveIsShown()
    {
        // Answers are compared as numbers whatever their type: "3" and 4.0 match the codes 3 and
        // 4. Any other positive number, true or the text "ok" means saved, while zero, false, an
        // empty text or no value means an error.
        const std::pair<QVariant, QString> keysByAnswer[] = {
            {1, "savedsuccessfully"},     {true, "savedsuccessfully"}, {57, "savedsuccessfully"},
            {"ok", "savedsuccessfully"},  {2, "cannotbenull"},         {"3", "duplicateentry"},
            {4.0, "foreignkeyviolation"}, {false, "savederror"},       {"0", "savederror"},
            {"", "savederror"},           {{}, "savederror"}};
        OnlineWindow online;
        for (const char* operation : {"SaveEntity", "SaveEntities"}) {
            for (const auto& [answer, key] : keysByAnswer) {
                online.session.gateway.once(operation).answer(answer);
                online.manager.save(true);
                QCOMPARE(online.window->takeMessage(), LocaleManager::getText("cloudmanager." + key));
            }
            // The last argument that reaches the gateway is false although save was given true.
            QCOMPARE(online.session.gateway.calls(operation).last().arguments.last(), false);
            // Switches the manager from one entity to a list, so the second round goes out as
            // SaveEntities.
            online.manager.setEntities(
                std::make_shared<framework::EntityList>(framework::Entities{online.manager.entity()}));
        }
    }

    void aSaveCanBeSilentOrUnavailable()
    {
        OnlineWindow online;
        online.session.gateway.always("SaveEntity").refuse();
        // Turning this off silences the outcome of a save, but the notice about the unavailable
        // service still appears.
        online.manager.setShowSaveMessage(false);
        CloudManager::setServiceUnavailableMessage("Closed today");
        QVERIFY(!online.manager.save());
        QCOMPARE(online.window->takeMessage(), "Closed today");

        // Created before the deletion so that the signal cannot be missed. A deletion reports its
        // success through the signal for saving.
        QSignalSpy answered(&online.manager, &CloudManager::saveEntitySucessfull);
        QVERIFY(online.manager.deleteEntity(online.manager.entity()));
        // The entity is marked before the answer has come.
        QVERIFY(online.manager.entity()->isDeleted());
        // The wait succeeds only for a signal emitted while it runs, so the answer has to arrive
        // later than the call.
        QVERIFY(answered.wait(20000));
        // The count covers the save and the deletion together.
        QCOMPARE(online.session.gateway.count("SaveEntity"), 1);
        QVERIFY(!online.window->hasPopup());
    }
};

QTEST_MAIN(MessagesTest)
#include "MessagesTest.moc"

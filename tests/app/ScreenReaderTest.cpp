/*
 * Drives the running application and checks the words, roles and states that a screen reader would
 * get from its screens. Reader signs in a patient and turns the window into a list of utterances,
 * which its helpers search by exact words or by control. A typical test opens a screen, takes the
 * displayed text of a control and expects one stop that joins caption and value, with no further
 * stop for the caption alone. Captions are looked up with qtTrId, so the expectations follow the
 * texts in use.
 */
#include "app/view/glucose/GlucoseRow.h"
#include "app/view/prescription/PrescriptionView.h"
#include "app/view/user/glucoserate/GlucoseRateManager.h"
#include "mobileframework/components/ColorListPicker.h"
#include "mobileframework/components/Confirmation.h"
#include "mobileframework/view/Message.h"
#include "support/Picking.h"
#include "support/Speech.h"
#include "support/TestApplication.h"

#include <QTest>

using namespace testsupport;

namespace {

/// The sample patient, signed in, with a screen reader on.
struct Reader : TestApplication {
    // The sample data goes into the gateway first, so that the sign-in and the synchronise after
    // it find the patient there.
    explicit Reader(const platform::DeviceProfile& profile = {})
        : TestApplication(profile)
    {
        gateway.loadSamplePatient();
        logIn();
        synchronise();
    }

    // Reads the window anew on each call. A test that checks several things about one moment must
    // keep the list, as the SOS test does.
    QList<Utterance> heard() { return utterancesOf((*this)->window()); }
    QString transcript() { return transcriptOf(heard()); }

    /// The stop whose words are these, or one with empty words when there is none.
    Utterance stop(const QString& words)
    {
        // The first match wins when several stops share the words; use count() where a duplicate
        // matters.
        for (const Utterance& utterance : heard()) {
            if (utterance.words == words)
                return utterance;
        }
        return {};
    }
    /// How many stops say exactly this.
    qsizetype count(const QString& words)
    {
        // Compares whole strings: a stop saying "caption: value" does not count for "caption". A
        // count of 0 for a caption thus proves that it is no stop of its own.
        const QList<Utterance> all = heard();
        return std::count_if(all.begin(), all.end(), [&](const Utterance& u) { return u.words == words; });
    }
    /// What is heard of the control of the name.
    QString of(const QString& name) { return utteranceOf(control(name)).words; }
    /// A field's face, which speaks for it, or the control itself.
    QQuickItem* control(const QString& name)
    {
        // An item without a "content" property yields an invalid variant, which value() turns into
        // a null pointer, so the item itself is returned.
        QQuickItem* item = (*this)->item(name);
        auto* face = item->property("content").value<QQuickItem*>();
        return face ? face : item;
    }
};

// Has to be a macro: QVERIFY2 returns from the function it stands in, so it must expand inside the
// test to end it. Words read twice fail just as words left out do. Pass a QString, since the words
// are joined with +.
#define HEARD(app, words)                                                                                    \
    QVERIFY2((app).count(words) == 1, qPrintable((words) + "\nin\n" + (app).transcript()))

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the first test. Accessibility is otherwise off until an assistive
    // client asks for it.
    void initTestCase() { QAccessible::setActive(true); }

    // Every number of the summary is heard once, with its caption and unit, as the screen shows it.
    void theMealSummarySaysEachDoseWithItsCaption()
    {
        Reader app;
        app.open("meal");
        QVERIFY2(utteranceOf(app->item("previousStep")).disabled(), qPrintable(app.transcript()));
        spinTo(*app, "mealKind", 1);
        pickNumber(*app, "value", "186");
        app->tap("lstCH/row");
        app->tap("more");
        app->tap("nextStep");
        app->tap("nextStep");
        app->item("summary");
        // The total carries markup that is not part of the spoken words, so tags are stripped
        // before the comparison. The next check confirms that the unit is still there.
        const QString total = app->text("totalUnits").remove(QRegularExpression("<[^>]*>"));
        QVERIFY(total.endsWith(" U"));
        HEARD(app, qtTrId("mealview.step4.totalunits") + ": " + total);
        QCOMPARE(app.count(qtTrId("mealview.step4.totalunits")), 0);
        // Pairs of a control's name and the id of its caption.
        const std::pair<const char*, const char*> lines[] = {
            {"carbohydrates", "calculatorchview.carbohydrates"},
            {"value", "mealview.glucose"},
            {"mealUnits", "mealview.step4.mealunits"},
            {"correction", "mealview.step4.correction"},
            {"site", "insulinview.injecthere"}};
        for (const auto& [name, caption] : lines) {
            // An empty field would still match a stop made of caption and colon, and the loop
            // would prove nothing about it.
            QVERIFY(!app->text(name).isEmpty());
            HEARD(app, qtTrId(caption) + ": " + app->text(name));
        }
        QVERIFY(app->text("mealUnits").endsWith(" U"));
        QVERIFY(app->text("value").endsWith(" mg/dl"));
        app->tap("cancel");
    }

    void theReadingEditorSaysTheValueWithItsUnit()
    {
        Reader app;
        app.open("glucose");
        app->item("readings/row");
        // Takes the second row; value() gives null instead of asserting when the list is shorter.
        app->tap(app->findAll("readings/row").value(1));
        app->tap("edit");
        const QString value = app->text("value");
        QVERIFY(!value.isEmpty());
        QCOMPARE(app.of("value"), QString("%1 (mg/dl): %2").arg(qtTrId("menu.glucose"), value));
        // The field is one stop, not a caption and then a value.
        QCOMPARE(app.count(QString("%1 (mg/dl)").arg(qtTrId("menu.glucose"))), 0);
    }

    // The position of a switch is its choice; a number is said with what it is counted in.
    void theSettingsSayTheirChoicesAndTheirUnits()
    {
        Reader app;
        app.open("settings");
        app->tap("config");
        const QString mgdl = app->text("unit");
        const Utterance unit = utteranceOf(app->item("unit"));
        QCOMPARE(unit.words, qtTrId("config.unit") + ": " + mgdl);
        // The choice is in the words. A checkable state would add "checked" or "not checked",
        // which tells a listener nothing about the unit.
        QVERIFY(!unit.state.checkable);
        QVERIFY2(unit.role == QAccessible::Button, qPrintable(app.transcript()));
        QCOMPARE(app.count(qtTrId("config.unit")), 0);
        // One text serves two ratios: it takes "g" for the carbohydrates and the glucose unit for
        // the correction factor. The objective is an amount, so it is followed by the bare unit.
        const QString perGram = qtTrId("config.perunit").arg("g");
        QCOMPARE(app.of("choinsulinratio"),
                 QString("%1: %2 %3")
                     .arg(qtTrId("config.choinsulinratio"), app->text("choinsulinratio"), perGram));
        QCOMPARE(app.of("correctionfactor"),
                 QString("%1: %2 %3")
                     .arg(qtTrId("config.correctionfactor"), app->text("correctionfactor"),
                          qtTrId("config.perunit").arg(mgdl)));
        QCOMPARE(app.of("minobjective"),
                 QString("%1: %2 %3").arg(qtTrId("config.minobjective"), app->text("minobjective"), mgdl));
        QCOMPARE(app.count(perGram), 0);

        app->tap("unit");
        // If the tap changed nothing, the comparison after this would still hold.
        QVERIFY(app->text("unit") != mgdl);
        QCOMPARE(app.of("unit"), qtTrId("config.unit") + ": " + app->text("unit"));
        app->tap("cancel");
    }

    void theInsulinScreenSaysWhichInsulinIsShown()
    {
        Reader app;
        app.open("insulin");
        // Going back to "long" shows that the words follow the switch in both directions.
        for (const QString insulin : {"long", "rapid", "long"}) {
            app->tap("tsInsulin/" + insulin);
            const QString shown =
                qtTrId(insulin == "long" ? "insulinview.longinsuline" : "insulinview.rapidinsuline");
            const Utterance toggle = utteranceOf(app->item("tsInsulin"));
            QCOMPARE(toggle.words, qtTrId("insulinview.shown") + ": " + shown);
            QVERIFY(!toggle.state.checkable);
            QCOMPARE(toggle.role, QAccessible::Button);
        }
    }

    void theQuestionsAreHeardWithTheirCountAndTheirAnswers()
    {
        Reader app;
        const QString total = app->text("totalUnansweredAlerts");
        // toInt() gives 0 for text that is no number, so an empty counter fails here too.
        QVERIFY(total.toInt() > 0);
        HEARD(app,
              qtTrId("menu.prescription") + ", " + qtTrId("totalunansweredalerts.description").arg(total));
        app.open("prescription");
        app->tap("unansweredAlerts");
        const QList<QQuickItem*> questions = app->findAll("question");
        const QList<QQuickItem*> answers = app->findAll("response");
        // The loop pairs answers with questions by index, which needs lists of equal length.
        QCOMPARE(answers.size(), questions.size());
        for (qsizetype i = 0; i < answers.size(); ++i) {
            QCOMPARE(utteranceOf(answers[i]).words, questions[i]->property("text").toString() + ": "
                                                        + answers[i]->property("text").toString());
        }
        app->tap(answers.first());
        QCOMPARE(utteranceOf(answers.first()).words, questions.first()->property("text").toString() + ": "
                                                         + qtTrId("unansweredalertview.response.no"));
        QVERIFY(!utteranceOf(app->item("send")).disabled());

        // With every question answered there is nothing to send.
        app->tap("send");
        app->waitForView<app::PrescriptionView>();
        app->tap("unansweredAlerts");
        // The reopened page must be there first, or the missing response would prove nothing. Just
        // the first answer was tapped, yet no response may be left after the send.
        app->item("send");
        QVERIFY(!app->find("response"));
        QVERIFY(utteranceOf(app->item("send")).disabled());
    }

    void aDiaryRowSaysTheColourOfItsBand()
    {
        Reader app;
        app.open("glucose");
        app->item("readings/row");
        QStringList named;
        for (QQuickItem* row : app->findAll("readings/row")) {
            auto* shown = row->findChild<app::GlucoseRow*>();
            QVERIFY(shown);
            const QString words = utteranceOf(row).words;
            QVERIFY2(words.contains(shown->getValueText()), qPrintable(words));
            // As the list of colours names the colour that the row is drawn in.
            const QColor drawn = shown->property("color").value<QColor>();
            // rgb() keeps the alpha in its top byte; the mask leaves the colour alone, so
            // 0xff7b1fa2 becomes 0x7b1fa2.
            const QString name =
                mobileframework::ColorListPicker::nameOf(static_cast<int>(drawn.rgb() & 0xffffff));
            // Rows with a transparent or unnamed colour are skipped, so the count after the loop
            // also keeps the test from passing with no name checked.
            if (drawn.alpha() && !name.isEmpty()) {
                QVERIFY2(words.contains(name), qPrintable(words));
                named.append(name);
            }
        }
        named.removeDuplicates();
        // The sample's readings fall in more than one band.
        QVERIFY2(named.size() > 1, qPrintable(named.join(", ")));
    }

    // While the question is open, the home screen under it is not read; the result is an alert.
    void theSosDialogHidesTheScreenUnderIt()
    {
        Reader app;
        // Set up before the button is used, because the SOS is sent as soon as the question is
        // confirmed.
        app.gateway.once("SaveEntity", "SOS").fault();
        HEARD(app, qtTrId("menu.glucose"));
        app.open("panicButton");
        app->waitForPopup<mobileframework::Confirmation>();
        const QList<Utterance> heard = app.heard();
        const QString transcript = transcriptOf(heard);
        QCOMPARE(app.count(qtTrId("menu.glucose")), 0);
        QVERIFY2(std::any_of(
                     heard.begin(), heard.end(),
                     [](const Utterance& u) { return u.words == qtTrId("panicbuttonmanager.confirmation"); }),
                 qPrintable(transcript));
        QVERIFY2(std::all_of(heard.begin(), heard.end(),
                             [](const Utterance& u) {
                                 // Climbs through the parents until a Dialog is found. An
                                 // utterance without an item passes, as it has no place in the
                                 // tree to check.
                                 for (QQuickItem* item = u.item; item; item = item->parentItem()) {
                                     if (qobject_cast<mobileframework::Dialog*>(item))
                                         return true;
                                 }
                                 return u.item == nullptr;
                             }),
                 qPrintable(transcript));
        QCOMPARE(QAccessible::queryAccessibleInterface(mobileframework::PopUp::top())->role(),
                 QAccessible::Dialog);

        app->tap("ok");
        app->waitForPopup<mobileframework::Message>();
        const Utterance result = app.stop(qtTrId("panicbuttonmanager.errorsendingsos"));
        QCOMPARE(result.role, QAccessible::AlertMessage);
        // The message must be taken away before the home screen can be heard again.
        app->takeMessage();
        HEARD(app, qtTrId("menu.glucose"));
    }
};

// The Q_OBJECT class is defined in a .cpp, so the .moc include after this line is needed for its
// meta-object code.
QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"

/*
 * Drives the meal wizard of a simulated device through its window and checks the insulin dose it
 * shows and the records it leaves. A test fills the back end, logs in, opens the wizard, picks
 * glucose, meal and food, then reads the summary. After saving, it compares a one-line digest of
 * the glucose table on the device with the same digest at the back end. The wall clock is pinned
 * to noon, and several tests move it to let a reading grow old. The back end receives records
 * later than the device, so its digest is usually polled.
 */
#include "app/model/User.h"
#include "app/view/bluetooth/GlucoseAutoReaderManager.h"
#include "platform/Clock.h"
#include "platform/desktop/SimulatedBluetooth.h"
#include "platform/desktop/SimulatedSimSlots.h"
#include "support/Picking.h"
#include "support/TestApplication.h"

#include <QTest>

#include <cmath>

using namespace app;
using namespace std::chrono_literals;
using namespace testsupport;
using platform::Clock;

namespace {

// The times in the tests are chosen against this moment: a reading of 11:55 is five minutes old
// when the wizard opens at noon.
const QDateTime NOON(QDate(2025, 6, 20), QTime(12, 0));
// These are the meal ids as stored, so a saved lunch shows as "meal 2" in the digest and a snack
// as "meal 3".
constexpr int LUNCH = 2;
constexpr int SNACK = 3;

/// A patient with a ratio of 10, who aims at 120 mg/dl or 7.8 mmol/l, and has one food of 15 g.
struct Patient : TestApplication {
    // The back end is filled before logIn(), so the session starts with these values, and
    // User::current() is touched after it. With mg/dl a glucose of 180 needs (180 - 120) / 50 =
    // 1.2 U of correction, with mmol/l one of 10.5 needs (10.5 - 7.8) / 2.5 = 1.08 U.
    explicit Patient(bool usesMmol = false, const platform::DeviceProfile& profile = {})
        : TestApplication(profile)
    {
        gateway.execute("insert into food (name, unitid, carbohydrates) values ('Bread', 6, 15)");
        gateway.execute("update user set lastfooddate = '2025-01-01', choinsulinratio = 10, unit = ?, "
                        "minobjective = 4, maxobjective = ?, correctionfactor = ?",
                        {usesMmol ? 1 : 0, usesMmol ? 7.8 : 120, usesMmol ? 2.5 : 50});
        logIn();
        User::current()->setGlucosemeter(platform::SimulatedMeter::NAME);
    }

    // The first star yields this object and the second calls the operator of TestApplication, the
    // same one that tests use as *app.
    TestWindow& window() { return **this; }

    /// A lunch without its foods, of five minutes ago unless said, which the back end has too.
    void hasReading(double value, const QString& time = "11:55", int id = 40)
    {
        const QString columns = "(id, userid, date, time, mealid, value, notes)";
        const QString values = " values (?, 7, '2025-06-20', ?, 2, ?, 'Tired')";
        gateway.execute("insert into glucose " + columns + values, {id, time, value});
        rows("insert into Glucose " + columns + values, {id, time, value});
    }

    // The meal kind comes first because picking a number moves on to the foods once the step is
    // complete. Callers therefore go straight to eatBread() without tapping nextStep; in the
    // opposite order the wizard would complain about the missing meal.
    void typeReading(const QString& value)
    {
        spinTo(window(), "mealKind", LUNCH);
        pickNumber(window(), "value", value);
    }

    // The meter counts in mg/dl even when the patient uses mmol/l. The answer arrives through the
    // event loop, so callers poll for its effect instead of comparing at once.
    void readMeter(int mgdl, QTime taken = QTime(11, 58))
    {
        device->bluetooth().meter.addRecord({NOON.date(), taken}, mgdl);
        window().tap("readMeter");
    }

    /// From the foods to the summary, with 15 g a slice.
    void eatBread(int slices = 3)
    {
        window().tap("lstCH/row");
        for (int slice = 0; slice < slices; ++slice)
            window().tap("more");
        window().tap("nextStep");
        window().tap("nextStep");
    }

    // Labels and values end up side by side, as in "Correction|1.2 U", so a test can match a label
    // together with its value. The bold tags would otherwise break such matches.
    QString summary()
    {
        return window().texts(window().item("summary")).join('|').remove("<b>").remove("</b>");
    }

    // Waiting for the summary to vanish means that the device's diary can be read right after. The
    // back end is not awaited here. A save that is expected to fail must tap the button directly,
    // since the summary then stays.
    void save()
    {
        window().tap("save");
        window().waitFor([this] { return !window().find("summary"); }, "the wizard's end");
    }

    // Both databases answer this query, as table names ignore case in SQLite. Insulin is printed
    // with 15 digits, so a dose saved unrounded would show as 5.58 and not as 5.6. There is no
    // sorting, so rows come in the order SQLite visits them, and an empty table gives null, which
    // reads as an empty string.
    static constexpr char DIARY[] =
        "select group_concat(printf('%s meal %d: %g, %g g, %.15g U', substr(time, 1, "
        "5), mealid, value, carbohydrates, insulineunits), '; ') from glucose";
    static QString diary() { return value(DIARY).toString(); }
    QString backEnd() { return gateway.value(DIARY).toString(); }
};

} // namespace

class MealWizardTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row too, so a test that moves the clock does not affect
    // the next one.
    void init() { Clock::set(NOON); }
    void cleanup() { Clock::reset(); }

    void aMealIsOneRecordWithTheUnitsShown_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("usesMmol");
        for (const QString source : {"typed", "reused", "meter"}) {
            QTest::addRow("%s, mg/dl", qPrintable(source)) << source << false;
            QTest::addRow("%s, mmol/l", qPrintable(source)) << source << true;
        }
    }

    // Whatever the glucose came from, the save must leave a single record, equal on both sides,
    // with the rounded dose of the summary.
    void aMealIsOneRecordWithTheUnitsShown()
    {
        QFETCH(QString, source);
        QFETCH(bool, usesMmol);
        const QString value = usesMmol ? "10.5" : "180";
        // In mmol/l the sum is 4.5 + 1.08 = 5.58, shown as 5.6, while the correction alone shows
        // as 1.1. In mg/dl it is 4.5 + 1.2 = 5.7.
        const QString total = usesMmol ? "5.6 U" : "5.7 U";
        Patient app(usesMmol);
        if (source == "reused")
            app.hasReading(value.toDouble());
        app.open("meal");
        QCOMPARE(app->find("previousGlucose") != nullptr, source == "reused");

        if (source == "typed") {
            app.typeReading(value);
        } else {
            if (source == "meter") {
                // 189 mg/dl divided by 18 is the 10.5 mmol/l expected below. The result is first
                // stored as a plain reading with meal 0, and that same record later becomes the
                // lunch. A meter knows no meal, hence the spin to lunch.
                app.readMeter(usesMmol ? 189 : 180);
                QTRY_COMPARE(app.backEnd(), "11:58 meal 0: " + value + ", 0 g, 0 U");
                spinTo(*app, "mealKind", LUNCH);
            }
            QCOMPARE(app->text("value"), value);
            app->tap("nextStep");
        }
        app.eatBread();
        QCOMPARE(
            app.summary(),
            QString("Total rapid-acting insulin|%1|Carbohydrates|45 g|Glucose|%2|Meal|Lunch|For the meal|"
                    "4.5 U|Correction|%3|Where to inject|Lower left abdomen")
                .arg(total, value + (usesMmol ? " mmol/l" : " mg/dl"), usesMmol ? "1.1 U" : "1.2 U"));
        app.save();

        // A typed glucose is dated at the save, whereas one that was found or came from the meter
        // keeps the time of its measurement.
        const QString taken = source == "typed" ? "12:00" : source == "reused" ? "11:55" : "11:58";
        const QString record = QString("%1 meal 2: %2, 45 g, %3").arg(taken, value, total);
        QCOMPARE(app.diary(), record);
        // Once the state has turned to 1 the record has reached the back end, so the next lines
        // can compare without polling. The ids must agree as well, or the two rows would not stand
        // for the same record.
        QTRY_COMPARE(app.value("select mobileentitystate from Glucose"), 1);
        QCOMPARE(app.backEnd(), record);
        QCOMPARE(app.value("select id from Glucose"), app.gateway.value("select id from glucose"));
    }

    // Two decimals must survive. Without a meal kind the wizard stays on its first step, where the
    // value can still be read.
    void theGlucoseTakesAsManyDigitsAsInTheReadingEditor()
    {
        Patient app(true);
        app.open("meal");
        pickNumber(*app, "value", "12.35");
        QCOMPARE(app->text("value"), "12.35");
    }

    void aStepHoldsUntilItIsCompleteAndCancelSavesNothing()
    {
        Patient app;
        app.open("meal");
        // Picking the number tries to go on, and is refused because no meal is chosen yet. Later,
        // 100 gives no correction as it lies between the objectives of 4 and 120, so the dose is
        // the 4.5 U for the bread.
        pickNumber(*app, "value", "100");
        QCOMPARE(app->takeMessage(), qtTrId("mealview.step1.mandatoryfields"));
        spinTo(*app, "mealKind", LUNCH);
        app->tap("nextStep");
        app->tap("nextStep");
        QCOMPARE(app->takeMessage(), qtTrId("mealview.step2.mandatoryfields"));
        QVERIFY(app->find("step2On") && !app->find("step1On"));
        app.eatBread();
        QVERIFY(app.summary().contains("insulin|4.5 U"));

        // Two steps back lead from the summary to the foods, where one slice is taken off, and a
        // third leads to the glucose. The new dose is 30 / 10 + (220 - 120) / 50 = 5 U, which
        // shows that nothing of the first calculation lingers.
        app->tap("previousStep");
        app->tap("previousStep");
        app->tap("less");
        app->tap("previousStep");
        pickNumber(*app, "value", "220");
        app->tap("nextStep");
        app->tap("nextStep");
        QVERIFY(app.summary().contains("insulin|5 U|Carbohydrates|30 g"));
        app->tap("cancel");
        QCOMPARE(app.diary(), "");

        User::current()->setChoinsulinratio(0);
        app.open("meal");
        QCOMPARE(app->takeMessage(), qtTrId("calculatorchmanager.mustfillgch"));
        // A length of 1 means that the wizard did not stay open without a ratio.
        QCOMPARE(app->navigator()->length(), 1);
        QCOMPARE(app.value("select rapidinsuline from Injection"), 2);
    }

    // Three meals in a row: the first takes over the found record and changes its meal in place,
    // the second discards it, and the third types over it. In the last two cases the found reading
    // keeps its 0 g and 0 U, and the meal gets a record of its own.
    void aFoundReadingKeepsItsTimeAndIsLeftAsItWasWhenDiscardedOrTypedOver()
    {
        Patient app;
        app.hasReading(110);
        app.open("meal");
        spinTo(*app, "mealKind", SNACK);
        app->tap("nextStep");
        app.eatBread();
        app.save();
        QCOMPARE(app.diary(), "11:55 meal 3: 110, 45 g, 4.5 U");

        // The clock moves before the reading is added, so that 12:01 is not in the future.
        Clock::set(NOON.addSecs(60));
        app.hasReading(130, "12:01", 41);
        app.open("meal");
        // Discarding gives up the link to the found record, not its number: the meal is still
        // dosed from 130, with 4.5 + 0.2 = 4.7 U.
        app->tap("discard");
        app->tap("nextStep");
        app.eatBread();
        app.save();
        const QString diary =
            "11:55 meal 3: 110, 45 g, 4.5 U; 12:01 meal 2: 130, 0 g, 0 U; 12:01 meal 2: 130, "
            "45 g, 4.7 U";
        QCOMPARE(app.diary(), diary);

        Clock::set({NOON.date(), QTime(12, 3)});
        app.hasReading(140, "12:02", 42);
        app.open("meal");
        pickNumber(*app, "value", "170");
        app.eatBread();
        app.save();
        QCOMPARE(app.diary(), diary + "; 12:02 meal 2: 140, 0 g, 0 U; 12:03 meal 2: 170, 45 g, 5.5 U");
        // The back end lists the rows in another order than the device, with the 12:02 reading
        // ahead of the 12:01 meal, so this text cannot reuse the diary string.
        QTRY_VERIFY(app.backEnd().endsWith("12:02 meal 2: 140, 0 g, 0 U; 12:01 meal 2: 130, 45 g, 4.7 U; "
                                           "12:03 meal 2: 170, 45 g, 5.5 U"));
    }

    void onlyAMeterResultOfTheLastTenMinutesIsDosedFrom_data()
    {
        QTest::addColumn<QTime>("taken");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("dosedFrom");
        QTest::newRow("three hours old") << QTime(9, 0) << "" << false;
        // These two rows pin the limit: at noon a result of 11:50 is exactly ten minutes old and
        // still counts, one of 11:49 does not.
        QTest::newRow("eleven minutes old") << QTime(11, 49) << "" << false;
        QTest::newRow("ten minutes old") << QTime(11, 50) << "" << true;
        // The result is two minutes old, but the meal of 11:59 already had its correction, so
        // dosing from an older value would correct the same glucose twice.
        QTest::newRow("older than a meal's reading") << QTime(11, 58) << "11:59" << false;
        // Typed for 23:00 instead of 11:00: no glucose of now, and no reason to refuse one.
        QTest::newRow("after a reading dated tonight") << QTime(11, 58) << "23:00" << true;
        QTest::newRow("from a meter an hour ahead") << QTime(13, 0) << "" << false;
    }

    void onlyAMeterResultOfTheLastTenMinutesIsDosedFrom()
    {
        QFETCH(QTime, taken);
        QFETCH(QString, before);
        QFETCH(bool, dosedFrom);
        Patient app;
        QString diary;
        if (!before.isEmpty()) {
            // This meal is put on the device alone, since the wizard's check of the meter result
            // works from there.
            app.rows("insert into Glucose (userid, date, time, mealid, value, carbohydrates, insulineunits) "
                     "values (7, '2025-06-20', ?, 2, 180, 45, 5.7)",
                     {before});
            diary = before + " meal 2: 180, 45 g, 5.7 U; ";
        }
        app.open("meal");
        app.readMeter(250, taken);
        // Even a refused result is kept as a reading with meal 0. If it is accepted, that record
        // turns into the lunch with 4.5 + (250 - 120) / 50 = 7.1 U; if not, it stays and the typed
        // 150 gets a second record with 5.1 U.
        const QString result = taken.toString("HH:mm") + " meal 0: 250, 0 g, 0 U";
        QTRY_VERIFY2(app.backEnd().contains(result), qPrintable(app.backEnd()));
        if (dosedFrom) {
            QCOMPARE(app->text("value"), "250");
            spinTo(*app, "mealKind", LUNCH);
            app->tap("nextStep");
            diary += taken.toString("HH:mm") + " meal 2: 250, 45 g, 7.1 U";
        } else {
            QCOMPARE(app->takeMessage(), qtTrId(taken > NOON.time() ? "mealview.step1.meter.later"
                                                                    : "mealview.step1.meter.tooold"));
            QCOMPARE(app->text("value"), "");
            app.typeReading("150");
            diary += result + "; 12:00 meal 2: 150, 45 g, 5.1 U";
        }
        app.eatBread();
        app.save();
        QCOMPARE(app.diary(), diary);
    }

    void aSecondMealIsAReadingOfItsOwn_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("first typed") << "typed";
        QTest::newRow("first on a reading found") << "reused";
    }

    void aSecondMealIsAReadingOfItsOwn()
    {
        QFETCH(QString, first);
        Patient app;
        if (first == "reused")
            app.hasReading(180);
        app.open("meal");
        // A found reading brings its meal along but waits for nextStep, while typing moves on by
        // itself.
        if (first == "reused")
            app->tap("nextStep");
        else
            app.typeReading("180");
        app.eatBread();
        app.save();
        const QString meal = app.diary();
        // The start of the text differs, 12:00 when typed and 11:55 when reused, so the end is
        // compared.
        QVERIFY2(meal.endsWith("meal 2: 180, 45 g, 5.7 U"), qPrintable(meal));

        // Its correction has been given: a reading of a meal is no glucose to dose a second one from.
        Clock::set({NOON.date(), QTime(12, 5)});
        app.open("meal");
        QVERIFY(!app->find("previousGlucose"));
        QCOMPARE(app->text("value"), "");
        // Two slices and 150 give 3 + 0.6 = 3.6 U. The first meal must come out unchanged beside
        // it.
        app.typeReading("150");
        app.eatBread(2);
        QVERIFY(app.summary().contains("Correction|0.6 U"));
        app.save();
        const QString both = meal + "; 12:05 meal 2: 150, 30 g, 3.6 U";
        QCOMPARE(app.diary(), both);
        QTRY_COMPARE(app.backEnd(), both);
    }

    void aFailedSaveKeepsTheWizardAndCountsTheCorrectionOnce()
    {
        Patient app;
        app.open("meal");
        // The two faults hit different moments: the first makes the reading from the meter fail,
        // the second the save of the meal.
        app.breakDatabase("update", "Glucose");
        app.readMeter(150);
        QVERIFY(!app->takeError().isEmpty());
        app.breakDatabase("insert", "Glucose");
        app.typeReading("180");
        app.eatBread();
        const QString summary = app.summary();
        app->tap("save");
        QVERIFY(!app->takeError().isEmpty());
        // The summary must be identical after the failure. Had the correction of 1.2 U been added
        // again, the total would read 6.9 U instead of 5.7 U.
        QCOMPARE(app.summary(), summary);

        // Neither a second tap nor leaving the screen disturbs a save that waits for its slot.
        app.mendDatabase();
        // A slow switch of the SIM slot keeps the save pending long enough for the second tap and
        // the back key to fall into it.
        app.device->simSlots().switchTime = 500ms;
        const QPoint save = app->centerOf(app->item("save"));
        app->tapAt(save);
        app->tapAt(save);
        app->pressBack();
        QTRY_VERIFY2(app.backEnd().contains("12:00 meal 2: 180, 45 g, 5.7 U"), qPrintable(app.backEnd()));
        // Counting just the rows with carbohydrates leaves plain readings from the meter out of
        // the check for a doubled meal.
        QCOMPARE(app.gateway.value("select count(*) from glucose where carbohydrates > 0"), 1);
    }

    void aWizardLeftOpenAsksForTheGlucoseAgain_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("atTheSave");
        for (const QString source : {"reused", "meter"}) {
            QTest::addRow("%s, at the dose", qPrintable(source)) << source << false;
            QTest::addRow("%s, at the save", qPrintable(source)) << source << true;
        }
    }

    void aWizardLeftOpenAsksForTheGlucoseAgain()
    {
        QFETCH(QString, source);
        QFETCH(bool, atTheSave);
        // At 12:04 the reading of 11:55 is nine minutes old and still usable. The jump to 12:30
        // makes it 35 minutes old while the wizard stands open.
        Clock::set({NOON.date(), QTime(12, 4)});
        Patient app;
        // This is the record as it must remain: the wizard lets go of it on expiry, so it keeps
        // its meal id and gets neither food nor insulin.
        QString found = "11:55 meal 2: 180, 0 g, 0 U";
        if (source == "reused")
            app.hasReading(180);
        app.open("meal");
        if (source == "meter") {
            app.readMeter(180, QTime(11, 55));
            QTRY_COMPARE(app->text("value"), "180");
            spinTo(*app, "mealKind", LUNCH);
            found.replace("meal 2", "meal 0");
        }
        app->tap("nextStep");
        app->tap("lstCH/row");
        for (int slice = 0; slice < 3; ++slice)
            app->tap("more");
        if (atTheSave) {
            app->tap("nextStep");
            app->tap("nextStep");
        }
        Clock::set({NOON.date(), QTime(12, 30)});
        // Both ways out are covered, the step that leads from the foods to the dose and the save
        // itself. Either one must return to the first step with an empty value, while the three
        // slices stay chosen and count in the 45 g below.
        app->tap(atTheSave ? "save" : "nextStep");
        QVERIFY(app->find("step1On"));
        QCOMPARE(app->text("notice"), qtTrId("mealview.step1.expired"));
        QVERIFY(!app->find("previousGlucose"));
        QCOMPARE(app->text("value"), "");

        // A value typed meanwhile is the glucose of the meal, dated when the meal is saved.
        pickNumber(*app, "value", "150");
        app->tap("nextStep");
        app->tap("nextStep");
        QVERIFY(app.summary().contains("Correction|0.6 U"));
        Clock::set({NOON.date(), QTime(12, 33)});
        app.save();
        QCOMPARE(app.diary(), found + "; 12:33 meal 2: 150, 45 g, 5.1 U");
    }

    // The record holds 2 U but no food, so its glucose is not offered again and a notice names the
    // amount and time.
    void insulinRecordedWithTheGlucoseOfNowIsNotGivenAgainInSilence()
    {
        Patient app;
        app.rows("insert into Glucose (id, userid, date, time, mealid, value, insulineunits) "
                 "values (40, 7, '2025-06-20', '11:55', 0, 220, 2)");
        app.gateway.execute("insert into glucose (id, userid, date, time, mealid, value, insulineunits) "
                            "values (40, 7, '2025-06-20', '11:55', 0, 220, 2)");
        app.open("meal");
        QVERIFY(!app->find("previousGlucose"));
        QCOMPARE(app->text("value"), "");
        const QString notice = qtTrId("mealview.step1.insulinrecorded").arg("2 U", "11:55");
        QCOMPARE(app->text("notice"), notice);
        // A fresh result does not undo the injection.
        app.readMeter(240);
        QTRY_COMPARE(app->text("value"), "240");
        QCOMPARE(app->text("notice"), notice);
        spinTo(*app, "mealKind", LUNCH);
        app->tap("nextStep");
        app.eatBread();
        app.save();
        // The earlier 2 U are announced, not subtracted: the dose is 4.5 + (240 - 120) / 50 = 6.9
        // U.
        const QString diary = "11:55 meal 0: 220, 0 g, 2 U; 11:58 meal 2: 240, 45 g, 6.9 U";
        QCOMPARE(app.diary(), diary);
        QTRY_COMPARE(app.backEnd(), diary);
    }

    void noDoseIsWorkedOutFromAGlucoseThatCannotBeInTheUnit_data()
    {
        QTest::addColumn<bool>("usesMmol");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("typed");
        QTest::newRow("mmol/l, a reading of mg/dl") << true << "250"
                                                    << "180";
        QTest::newRow("mmol/l, a glucose of 0.5") << true << "0.5"
                                                  << "34";
        QTest::newRow("mg/dl, a reading of mmol/l") << false << "5.5"
                                                    << "601";
    }

    // A stored reading is checked when the wizard opens and a typed one when it is picked. Neither
    // may remain in the field, and a plausible value afterwards must work as usual.
    void noDoseIsWorkedOutFromAGlucoseThatCannotBeInTheUnit()
    {
        QFETCH(bool, usesMmol);
        QFETCH(QString, kept);
        QFETCH(QString, typed);
        Patient app(usesMmol);
        const QString unit = usesMmol ? "mmol/l" : "mg/dl";
        app.hasReading(kept.toDouble());
        app.open("meal");
        QVERIFY(!app->find("previousGlucose"));
        QCOMPARE(app->text("notice"), qtTrId("mealview.step1.impossible").arg(kept, unit));
        app.typeReading(typed);
        QCOMPARE(app->takeMessage(), qtTrId("mealview.step1.impossible").arg(typed, unit));
        QVERIFY(app->find("step1On"));
        QCOMPARE(app->text("value"), "");
        app.typeReading(usesMmol ? "10.5" : "180");
        app.eatBread();
        QVERIFY(app.summary().contains(usesMmol ? "Correction|1.1 U" : "Correction|1.2 U"));
    }

    // The reading was valid when taken up, and 180 becomes impossible when the unit changes
    // underneath. The check must therefore run again when the wizard moves on, not just at the
    // start.
    void aUnitSwitchOverTheWizardRefusesTheReadingTakenUp()
    {
        Patient app(false, {.kind = platform::DeviceProfile::Kind::Tablet});
        app.hasReading(180);
        app.open("meal");
        app->tap("nextStep");
        app.open("settings");
        app->tap("config");
        app->tap("unit");
        app->tap("save");
        app->waitFor([&] { return !app->find("unit"); }, "the settings' end");
        app->pressBack();
        app.eatBread();
        QVERIFY(app->find("step1On"));
        QCOMPARE(app->text("notice"), qtTrId("mealview.step1.impossible").arg("180", "mmol/l"));
        QCOMPARE(app->text("value"), "");
    }

    void aMissingCorrectionFactorIsAskedFor()
    {
        Patient app(false, {.kind = platform::DeviceProfile::Kind::Tablet});
        User::current()->setCorrectionfactor(0);
        app.open("meal");
        QCOMPARE(app->takeMessage(), qtTrId("mealview.mustfillcorrectionfactor"));
        QCOMPARE(app->navigator()->length(), 1);

        // Nor does it dose once the settings, shown over the wizard, have lost the factor.
        User::current()->setCorrectionfactor(50);
        app.open("meal");
        app.typeReading("180");
        app.open("calc");
        // NaN is a case of its own, because comparisons such as "less than or equal to zero" are
        // false for it. The wizard must close by itself here, without saving.
        User::current()->setCorrectionfactor(std::nan(""));
        app->pressBack();
        QCOMPARE(app->takeMessage(), qtTrId("mealview.mustfillcorrectionfactor"));
        QTRY_VERIFY(!app->find("mealKind"));
        QCOMPARE(app.diary(), "");
    }

    // Both objectives are 0 in the back end, yet the correction is (180 - 120) / 50 = 1.2 U, so a
    // target of 120 applies. TestApplication is used directly because Patient would set
    // objectives.
    void theCorrectionIsWorkedOutFromTheObjectiveShown()
    {
        TestApplication app;
        app.gateway.execute("insert into food (name, unitid, carbohydrates) values ('Bread', 6, 15)");
        app.gateway.execute("update user set lastfooddate = '2025-01-01', choinsulinratio = 10, unit = 0, "
                            "minobjective = 0, maxobjective = 0, correctionfactor = 50");
        app.logIn();
        app.open("meal");
        spinTo(*app, "mealKind", LUNCH);
        pickNumber(*app, "value", "180");
        app->tap("lstCH/row");
        app->tap("more");
        app->tap("nextStep");
        app->tap("nextStep");
        QVERIFY2(app->texts(app->item("summary")).join('|').contains("Correction|1.2 U"),
                 qPrintable(app->texts(app->item("summary")).join('|')));
    }

    void aCoveredWizardFollowsTheSettingsAndOutlivesItsRow()
    {
        Patient app(false, {.kind = platform::DeviceProfile::Kind::Tablet});
        app.hasReading(180);
        app.open("meal");
        app->tap("nextStep");
        app.eatBread();
        app.open("calc");
        // With the new settings the dose is 45 / 15 + (180 - 120) / 30 = 5 U instead of 5.7 U. The
        // summary has to follow although it was worked out before it was covered.
        User::current()->setChoinsulinratio(15);
        User::current()->setCorrectionfactor(30);
        // The row behind the wizard vanishes from the device, so the save has to bring it back
        // with its old time instead of updating nothing.
        app.rows("delete from Glucose");
        app->pressBack();
        QVERIFY(app.summary().contains("insulin|5 U|Carbohydrates|45 g"));
        app.save();
        QCOMPARE(app.diary(), "11:55 meal 2: 180, 45 g, 5 U");
        QTRY_COMPARE(app.backEnd(), app.diary());
    }

    void theBackgroundReaderRestsWhileTheWizardIsShown_data()
    {
        QTest::addColumn<QString>("leaving");
        QTest::newRow("saved") << "save";
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("back key") << "back";
    }

    void theBackgroundReaderRestsWhileTheWizardIsShown()
    {
        QFETCH(QString, leaving);
        Patient app;
        auto& link = app.device->bluetooth();
        // A second of the service lasts a millisecond here, so the 200 ms wait further down spans
        // about 200 of its seconds.
        link.serviceSecond = 1ms;
        GlucoseAutoReaderManager::start();
        QVERIFY(link.isServiceRunning());
        app.open("meal");
        QVERIFY(!link.isServiceRunning());
        // Nor does the day's login wake it.
        GlucoseAutoReaderManager::start();
        QVERIFY(!link.isServiceRunning());

        // The reader would have polled many times by now, and opened the diary over the wizard.
        link.meter.addRecord(NOON.addSecs(-120), 180);
        QTest::qWait(200);
        app->tap("readMeter");
        QTRY_COMPARE(app->text("value"), "180");
        // Two screens on the stack show that no diary was opened over the wizard.
        QCOMPARE(app->navigator()->length(), 2);
        if (leaving == "back") {
            app->pressBack();
        } else {
            spinTo(*app, "mealKind", LUNCH);
            app->tap("nextStep");
            app.eatBread();
            if (leaving == "save")
                app.save();
            else
                app->tap("cancel");
        }
        QTRY_VERIFY(!app->find("mealKind"));
        // However the wizard was left, the reader must be running again and not merely paused.
        QVERIFY(GlucoseAutoReaderManager::isRunning());
        QVERIFY(link.isServiceRunning() && !link.isServicePaused());
    }

    void aLateMeterAnswerLeavesTheDoseAlone()
    {
        Patient app;
        app.hasReading(180);
        app.open("meal");
        app.device->bluetooth().meter.addRecord(NOON.addSecs(-120), 300);
        // Without a turn of the event loop between them, in which the meter might answer.
        QQuickItem* next = app->item("nextStep");
        QMetaObject::invokeMethod(app->item("readMeter"), "clicked");
        QMetaObject::invokeMethod(next, "clicked");
        QTRY_VERIFY(app.backEnd().contains("300"));
        app.eatBread();
        app.save();
        // The dose comes from the 180 accepted earlier. With the late 300 it would have been 4.5 +
        // 3.6 = 8.1 U; that result is kept as a reading of its own.
        QCOMPARE(app.diary(), "11:55 meal 2: 180, 45 g, 5.7 U; 11:58 meal 0: 300, 0 g, 0 U");
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code is included at
// the end, where the class is already known.
QTEST_MAIN(MealWizardTest)
#include "MealWizardTest.moc"

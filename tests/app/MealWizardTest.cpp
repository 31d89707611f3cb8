#include "app/model/User.h"
#include "app/view/bluetooth/GlucoseAutoReaderManager.h"
#include "platform/Clock.h"
#include "platform/desktop/SimulatedBluetooth.h"
#include "platform/desktop/SimulatedSimSlots.h"
#include "support/Picking.h"
#include "support/TestApplication.h"

#include <QTest>

using namespace app;
using namespace std::chrono_literals;
using namespace testsupport;
using platform::Clock;

namespace {

const QDateTime NOON(QDate(2025, 6, 20), QTime(12, 0));
constexpr int LUNCH = 2;
constexpr int SNACK = 3;

/// A patient with a ratio of 10, who aims at 120 mg/dl or 7.8 mmol/l, and has one food of 15 g.
struct Patient : TestApplication {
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

    TestWindow& window() { return **this; }

    /// A lunch without its foods, of five minutes ago unless said, which the back end has too.
    void hasReading(double value, const QString& time = "11:55", int id = 40)
    {
        const QString columns = "(id, userid, date, time, mealid, value, notes)";
        const QString values = " values (?, 7, '2025-06-20', ?, 2, ?, 'Tired')";
        gateway.execute("insert into glucose " + columns + values, {id, time, value});
        rows("insert into Glucose " + columns + values, {id, time, value});
    }

    void typeReading(const QString& value)
    {
        spinTo(window(), "mealKind", LUNCH);
        pickNumber(window(), "value", value);
    }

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

    QString summary()
    {
        return window().texts(window().item("summary")).join('|').remove("<b>").remove("</b>");
    }

    void save()
    {
        window().tap("save");
        window().waitFor([this] { return !window().find("summary"); }, "the wizard's end");
    }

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

    void aMealIsOneRecordWithTheUnitsShown()
    {
        QFETCH(QString, source);
        QFETCH(bool, usesMmol);
        const QString value = usesMmol ? "10.5" : "180";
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

        const QString taken = source == "typed" ? "12:00" : source == "reused" ? "11:55" : "11:58";
        const QString record = QString("%1 meal 2: %2, 45 g, %3").arg(taken, value, total);
        QCOMPARE(app.diary(), record);
        QTRY_COMPARE(app.value("select mobileentitystate from Glucose"), 1);
        QCOMPARE(app.backEnd(), record);
        QCOMPARE(app.value("select id from Glucose"), app.gateway.value("select id from glucose"));
    }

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
        pickNumber(*app, "value", "100");
        QCOMPARE(app->takeMessage(), qtTrId("mealview.step1.mandatoryfields"));
        spinTo(*app, "mealKind", LUNCH);
        app->tap("nextStep");
        app->tap("nextStep");
        QCOMPARE(app->takeMessage(), qtTrId("mealview.step2.mandatoryfields"));
        QVERIFY(app->find("step2On") && !app->find("step1On"));
        app.eatBread();
        QVERIFY(app.summary().contains("insulin|4.5 U"));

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
        QCOMPARE(app->navigator()->length(), 1);
        QCOMPARE(app.value("select rapidinsuline from Injection"), 2);
    }

    void aFoundReadingIsDatedAnewOnlyForATypedValueAndLeftWhenDiscarded()
    {
        Patient app;
        app.hasReading(110);
        app.open("meal");
        spinTo(*app, "mealKind", SNACK);
        app->tap("nextStep");
        app.eatBread();
        app.save();
        QCOMPARE(app.diary(), "11:55 meal 3: 110, 45 g, 4.5 U");

        Clock::set(NOON.addSecs(60));
        app.hasReading(130, "12:01", 41);
        app.open("meal");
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
        QCOMPARE(app.diary(), diary + "; 12:03 meal 2: 170, 45 g, 5.5 U");
    }

    void onlyAMeterResultOfTheLastTenMinutesIsDosedFrom_data()
    {
        QTest::addColumn<QTime>("taken");
        QTest::addColumn<bool>("afterAMeal");
        QTest::addColumn<bool>("dosedFrom");
        QTest::newRow("three hours old") << QTime(9, 0) << false << false;
        QTest::newRow("eleven minutes old") << QTime(11, 49) << false << false;
        QTest::newRow("ten minutes old") << QTime(11, 50) << false << true;
        QTest::newRow("older than a meal's reading") << QTime(11, 58) << true << false;
    }

    void onlyAMeterResultOfTheLastTenMinutesIsDosedFrom()
    {
        QFETCH(QTime, taken);
        QFETCH(bool, afterAMeal);
        QFETCH(bool, dosedFrom);
        Patient app;
        QString diary;
        if (afterAMeal) {
            app.rows("insert into Glucose (userid, date, time, mealid, value, carbohydrates, insulineunits) "
                     "values (7, '2025-06-20', '11:59', 2, 180, 45, 5.7)");
            diary = "11:59 meal 2: 180, 45 g, 5.7 U; ";
        }
        app.open("meal");
        app.readMeter(250, taken);
        const QString result = taken.toString("HH:mm") + " meal 0: 250, 0 g, 0 U";
        QTRY_VERIFY2(app.backEnd().contains(result), qPrintable(app.backEnd()));
        if (dosedFrom) {
            QCOMPARE(app->text("value"), "250");
            spinTo(*app, "mealKind", LUNCH);
            app->tap("nextStep");
            diary += taken.toString("HH:mm") + " meal 2: 250, 45 g, 7.1 U";
        } else {
            QCOMPARE(app->takeMessage(), qtTrId("mealview.step1.meter.tooold"));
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
        if (first == "reused")
            app->tap("nextStep");
        else
            app.typeReading("180");
        app.eatBread();
        app.save();
        const QString meal = app.diary();
        QVERIFY2(meal.endsWith("meal 2: 180, 45 g, 5.7 U"), qPrintable(meal));

        // Its correction has been given: a reading of a meal is no glucose to dose a second one from.
        Clock::set({NOON.date(), QTime(12, 5)});
        app.open("meal");
        QVERIFY(!app->find("previousGlucose"));
        QCOMPARE(app->text("value"), "");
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
        app.breakDatabase("update", "Glucose");
        app.readMeter(150);
        QVERIFY(!app->takeError().isEmpty());
        app.typeReading("180");
        app.eatBread();
        const QString summary = app.summary();
        app->tap("save");
        QVERIFY(!app->takeError().isEmpty());
        QCOMPARE(app.summary(), summary);

        // Neither a second tap nor leaving the screen disturbs a save that waits for its slot.
        app.mendDatabase();
        app.device->simSlots().switchTime = 500ms;
        const QPoint save = app->centerOf(app->item("save"));
        app->tapAt(save);
        app->tapAt(save);
        app->pressBack();
        QTRY_COMPARE(app.backEnd(), "12:00 meal 2: 180, 45 g, 5.7 U");
        QCOMPARE(app.gateway.count("SaveEntity"), 1);
    }

    void aCoveredWizardFollowsTheSettingsAndOutlivesItsRow()
    {
        Patient app(false, {.kind = platform::DeviceProfile::Kind::Tablet});
        app.hasReading(180);
        app.open("meal");
        app->tap("nextStep");
        app.eatBread();
        app.open("calc");
        User::current()->setChoinsulinratio(15);
        User::current()->setCorrectionfactor(30);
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
        QCOMPARE(app.diary(), "11:55 meal 2: 180, 45 g, 5.7 U; 11:58 meal 0: 300, 0 g, 0 U");
    }
};

QTEST_MAIN(MealWizardTest)
#include "MealWizardTest.moc"

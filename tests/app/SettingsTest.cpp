/*
 * Changes settings through the screens and checks them in up to four places: the screen, the
 * session's User and the rate managers, the device's database, and the test gateway. Helpers open
 * an entry, leave it again or edit a band, and several wait for the view that should follow. Rows
 * written with app.rows() bypass the managers, so a test restarts or reloads where these must know
 * them. A test with a _data twin runs once for each row of that table, and breakDatabase()
 * provides the saves that fail.
 */
#include "app/Halvena.h"
#include "app/framework/LocaleManager.h"
#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "app/view/bluetooth/GlucoseAutoReaderManager.h"
#include "app/view/meal/MealManager.h"
#include "app/view/user/UserView.h"
#include "app/view/user/glucoserate/GlucoseRateManager.h"
#include "app/view/user/insulinerate/InsulineRateManager.h"
#include "app/view/user/meal/MealManager.h"
#include "framework/formatter/DateFormatter.h"
#include "platform/Clock.h"
#include "sqlite/SQLiteManager.h"
#include "support/Picking.h"
#include "support/TestApplication.h"

#include <QTest>

#include <cmath>

using app::GlucoseRateManager;
using app::InsulineRateManager;
using app::User;
using platform::DeviceProfile;
using platform::SimulatedMeter;
using namespace testsupport;

namespace {

constexpr auto TABLET = DeviceProfile::Kind::Tablet;

// Goes through the main menu, so it can be called with another screen open. A test that is already
// in the settings taps the entry directly.
void openSetting(TestApplication& app, const QString& entry)
{
    app.open("settings");
    app->tap(entry);
}

// What was held in memory alone is gone afterwards, so a value that is still there came from
// storage. The menus are awaited because the next step usually opens one.
void restart(TestApplication& app)
{
    app.restart();
    app.waitForMenus();
}

// Fits a button that really leads back to the settings. Where a save is refused with a message the
// editor stays open, so those tests tap the button themselves.
void leaveBy(TestApplication& app, const QString& button)
{
    app->tap(button);
    app->waitForView<app::UserView>();
}

void choose(TestApplication& app, const QString& menuItem)
{
    app->tap("menuButton");
    app->tap(menuItem);
}

// Formats a fixed day with the format in force. Its month and day have one digit, which shows
// whether a format pads with zeros.
QString shownDate()
{
    return framework::DateFormatter::format("2024-03-07");
}

// Reads the session's User, not the table. The order is that of the list: "1 4.4 6.7 12 2.5 0"
// starts with the unit, then come the two objectives, the ratio, the factor and the timeset.
QString sessionSettings()
{
    QStringList values;
    for (const char* field : {"unit", "minobjective", "maxobjective", "choinsulinratio", "correctionfactor",
                              "timeset", "doctoremail"})
        values.append(User::current()->property(field).toString());
    return values.join(' ');
}

// Gives one string per row with its texts joined by a bar, for example "Name: Rice|28".
QStringList rowTexts(TestApplication& app)
{
    QStringList texts;
    for (QQuickItem* row : app->findAll("row"))
        texts.append(app->texts(row).join('|'));
    return texts;
}

// Enters the two ends without saving, so a test can also leave a maximum below the minimum.
void fillBand(TestApplication& app, const QString& min, const QString& max)
{
    pickNumber(*app, "min", min);
    pickNumber(*app, "max", max);
}

// Expects to land on the list of bands, so it is meant for a save that succeeds.
void saveBand(TestApplication& app)
{
    app->tap("save");
    app->item("lstBands");
}

void editBand(TestApplication& app, int row)
{
    // The bands may still be being read, and a list beneath may have rows of its own.
    app->waitFor([&] { return app->findAll("lstBands/row").size() > row; }, "the bands");
    // The tap selects the row that the menu entry then works on.
    app->tap(app->findAll("lstBands/row").value(row));
    choose(app, "menuEdit");
}

/// Signs in a patient who is proposed 2 units from 100 to 200, and opens the editor on that band.
void editTheInsulinBand(TestApplication& app)
{
    // The band is written straight into the table, so the restart is needed for the manager to
    // read it.
    app.logIn();
    app.rows("insert into insulinerate (userid, min, max, units) values (7, 100, 200, 2)");
    restart(app);
    openSetting(app, "insulineRatesTable");
    editBand(app, 0);
}

// Asks the manager, not the table or the editor, and so tells which band is in force for a
// proposal.
double doseAt(double value)
{
    return InsulineRateManager::getDefaultInsulineUnits(value);
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void personalSettingsSurviveARestartAndStayOnTheDevice()
    {
        TestApplication app;
        app.logIn();
        // Forgets the calls of the sign-in, so that the count of SaveEntity further down covers
        // the saves made here.
        app.gateway.clearCalls();
        openSetting(app, "config");
        app->tap("unit");
        pickNumber(*app, "minobjective", "4.4");
        pickNumber(*app, "choinsulinratio", "12");
        pickNumber(*app, "correctionfactor", "2.5");
        app->tap("timeset");
        app->enter("doctoremail", "o'neil@example.org");
        leaveBy(app, "save");
        // The 6.7 was not typed in: it is the upper objective that the switch of unit puts there.
        // The timeset 0 is what the screen later shows as "H". The apostrophe in the mail address
        // would end an SQL string early if it were not escaped or bound.
        const QString expected = "1 4.4 6.7 12 2.5 0 o'neil@example.org";
        QCOMPARE(sessionSettings(), expected);

        // Opening and saving must cut off no decimals.
        app->tap("config");
        leaveBy(app, "save");
        // Two saves have been made by now, and neither may reach the gateway.
        QCOMPARE(app.gateway.count("SaveEntity"), 0);
        restart(app);
        QCOMPARE(sessionSettings(), expected);
        openSetting(app, "config");
        QStringList shown;
        for (const char* field : {"unit", "minobjective", "correctionfactor", "timeset", "doctoremail"})
            shown.append(app->text(field));
        QCOMPARE(shown.join(' '), "mmol/l 4.4 2.5 12 H o'neil@example.org");
        leaveBy(app, "cancel");
        app->tap("backButton");
        // The mail screen must propose the doctor's address that was just stored.
        app.open("mail");
        QCOMPARE(app->text("to"), "o'neil@example.org");
    }

    void aDecimalMarkInTheRatioIsRefusedInSight()
    {
        TestApplication app;
        app.logIn();
        openSetting(app, "config");
        pickNumber(*app, "choinsulinratio", "10");
        app->tap("choinsulinratio");
        // The field holds "10", so two strokes empty it.
        app->press(Qt::Key_Backspace);
        app->press(Qt::Key_Backspace);
        // As from a keyboard whose decimal mark is a comma. The field holds three characters.
        app->type("12,5\n");
        // The comma is taken as a point and fills the third place, so the 5 finds no room. The
        // closing line feed is refused with a hint, and the picker stays open until it is
        // cancelled.
        QCOMPARE(app->text("txtNumber"), "12.");
        QCOMPARE(app->text("wholeNumbers"), qtTrId("numericpicker.wholenumbers"));
        app->tap("cancel");
        QCOMPARE(app->text("choinsulinratio"), "10");
    }

    void objectivesAreCheckedAndFollowTheUnit()
    {
        TestApplication app;
        app.logIn();
        openSetting(app, "config");
        // Reads the fields on the screen, which may differ from the User until a save.
        const auto objectives = [&] { return app->text("minobjective") + ' ' + app->text("maxobjective"); };
        // The switch does not convert objectives. The 140 entered here is dropped and both fields
        // take the values proposed for the new unit: 140 / 18 would be 7.8, but 6.7 is expected.
        // Switching back gives 70 and 120, not 140.
        pickNumber(*app, "maxobjective", "140");
        app->tap("unit");
        QCOMPARE(objectives(), "3.9 6.7");
        app->tap("unit");
        QCOMPARE(objectives(), "70 120");

        // Just above the maximum of 120, so the save is refused and the session keeps 70. A
        // minimum equal to the maximum is accepted, as the 120 after this shows.
        pickNumber(*app, "minobjective", "121");
        app->tap("save");
        QCOMPARE(app->takeMessage(), qtTrId("userview.minobjectivergreaterthanmax"));
        QCOMPARE(User::current()->minobjective(), 70);
        pickNumber(*app, "minobjective", "120");
        leaveBy(app, "save");
        QCOMPARE(app.value("select minobjective from user"), 120);

        app->tap("config");
        // Zeros are stored as they are, but the screen takes them as not set and proposes 70 and
        // 120 when it opens again.
        pickNumber(*app, "minobjective", "0");
        pickNumber(*app, "maxobjective", "0");
        leaveBy(app, "save");
        QCOMPARE(app.value("select maxobjective from user"), 0);
        app->tap("config");
        QCOMPARE(objectives(), "70 120");
    }

    void aUnitSwitchConvertsTheCorrectionFactor_data()
    {
        // The unit is the one before the switch: 1 is mmol/l, 0 is mg/dl. The factor changes by
        // 18, so 2.5 becomes 45 and 50 becomes 2.78. The correction is the distance to the upper
        // objective divided by the new factor: (250 - 120) / 45 = 2.9 and (13.9 - 6.7) / 2.78 =
        // 2.6.
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("converted");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("correction");
        QTest::newRow("mmol/l to mg/dl") << 1 << 2.5 << "45" << 250.0 << 2.9;
        QTest::newRow("mg/dl to mmol/l") << 0 << 50.0 << "2.78" << 13.9 << 2.6;
        // 10 / 18 is kept as 0.56, which gives 7.2 / 0.56 = 12.9. Rounded to a tenth it would be
        // 0.6, and the dose would come out as 12.
        QTest::newRow("to a hundredth") << 0 << 10.0 << "0.56" << 13.9 << 12.9;
        QTest::newRow("mmol/l with a tenth") << 1 << 1.7 << "30.6" << 250.0 << 4.2;
        // Without a factor the field stays blank and the correction is 0 instead of a division by
        // zero.
        QTest::newRow("none set") << 0 << 0.0 << "" << 13.9 << 0.0;
    }

    void aUnitSwitchConvertsTheCorrectionFactor()
    {
        QFETCH(int, unit);
        QFETCH(double, factor);
        QFETCH(QString, converted);
        QFETCH(double, value);
        TestApplication app;
        app.logIn();
        User::current()->setUnit(unit);
        User::current()->setCorrectionfactor(factor);
        openSetting(app, "config");
        const QString shown = app->text("correctionfactor");
        app->tap("unit");
        QCOMPARE(app->text("correctionfactor"), converted);
        // Back in the first unit, the factor is the patient's own again, not one rounded twice.
        app->tap("unit");
        // Converting the rounded value back would not do: 0.56 * 18 is 10.08, not 10.
        QCOMPARE(app->text("correctionfactor"), shown);
        app->tap("unit");
        leaveBy(app, "save");

        QCOMPARE(app.value("select printf('%d %g', unit, correctionfactor) from user"),
                 QString("%1 %2").arg(1 - unit).arg(converted.toDouble()));
        app::Glucose reading;
        reading.setValue(value);
        QTEST(app::wizard::MealManager::getCorrectionInsulinUnits(reading), "correction");
    }

    void theCorrectionWorksFromTheObjectiveShown_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("shown");
        // A bound that is zero or not a number counts as not set, each bound for itself: 80 with 0
        // gives "80 120".
        QTest::newRow("none set") << 0.0 << 0.0 << "70 120";
        QTest::newRow("no upper one") << 80.0 << 0.0 << "80 120";
        QTest::newRow("no numbers") << std::nan("") << std::nan("") << "70 120";
        QTest::newRow("both set") << 80.0 << 150.0 << "80 150";
    }

    void theCorrectionWorksFromTheObjectiveShown()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, shown);
        TestApplication app;
        app.logIn();
        // As a record from the back end that the loader has not seen yet.
        User::current()->setUnit(0);
        User::current()->setMinobjective(min);
        User::current()->setMaxobjective(max);
        User::current()->setCorrectionfactor(50);
        openSetting(app, "config");
        QCOMPARE(app->text("minobjective") + ' ' + app->text("maxobjective"), shown);
        app::Glucose reading;
        reading.setValue(180);
        // The dose must use the upper objective that is on the screen: (180 - 120) / 50 = 1.2, or
        // (180 - 150) / 50 = 0.6 where 150 was set.
        QCOMPARE(app::wizard::MealManager::getCorrectionInsulinUnits(reading),
                 shown.endsWith("150") ? 0.6 : 1.2);
    }

    void aCancelledOrFailedSaveLeavesTheStoredSettings_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        // Picks the way the save fails: true deletes the user's row beforehand, false makes the
        // update itself fail.
        QTest::addColumn<bool>("isRowGone");
        QTest::newRow("personal settings") << "config"
                                           << "unit" << false;
        QTest::newRow("date format") << "dateFormat"
                                     << "order5" << false;
        QTest::newRow("a row that is gone") << "config"
                                            << "unit" << true;
    }

    void aCancelledOrFailedSaveLeavesTheStoredSettings()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(bool, isRowGone);
        TestApplication app;
        app.logIn();
        // Includes a formatted date besides the User's own format, so a formatter that kept the
        // new setting after a failure would show up.
        const auto state = [] { return sessionSettings() + User::current()->dateFormat() + shownDate(); };
        const QString before = state();
        openSetting(app, screen);
        app->tap(control);
        leaveBy(app, "cancel");
        QCOMPARE(state(), before);

        // Second round: the same change again, this time with a save that fails.
        app->tap(screen);
        app->tap(control);
        if (isRowGone)
            app.rows("delete from User");
        else
            app.breakDatabase("update", "user");
        app->tap("save");
        const QString error = app->takeError();
        // An update that matches no row is no error in SQL, so the missing row has to be noticed
        // separately and has a text of its own.
        QVERIFY(isRowGone ? error.contains("no longer on the device") : !error.isEmpty());
        app->waitForView<app::UserView>();
        QCOMPARE(state(), before);
    }

    void theDateFormatIsInForceAtOnceAndAfterARestart()
    {
        TestApplication app;
        app.logIn();
        openSetting(app, "dateFormat");
        app->tap("order5");
        app->tap("separator3");
        // The example follows the choice before it is saved.
        QVERIFY(app->text("example").endsWith(".03.07"));
        leaveBy(app, "save");
        QCOMPARE(shownDate(), "2024.03.07");

        app->tap("dateFormat");
        // The choice must still be marked after turn(), so it is checked afterwards and not right
        // after opening.
        app->turn();
        QVERIFY(app->property("order5", "checked").toBool());
        QVERIFY(app->property("separator3", "checked").toBool());
        app->tap("order4");
        app->tap("separator2");
        leaveBy(app, "save");
        // Leaves the stored format as the one source for the date, which now has the month first
        // and no padding.
        restart(app);
        QCOMPARE(shownDate(), "3/7/2024");
    }

    void theDiaryThatWaitsBeneathShowsTheNewSettings()
    {
        // On the tablet the diary stays beneath the settings, which is the case under test.
        TestApplication app({.kind = TABLET});
        // Places the reading of 14:05 on the current day and in the past.
        platform::Clock::set({{2024, 3, 7}, {18, 0}});
        app.logIn();
        // The 6 is stored without a unit. After the switch the diary must say "6 mmol/l": the
        // label changes, the number does not.
        app.rows("insert into glucose (mobileentitystate, date, time, value) values (0, '2024-03-07', "
                 "'14:05', 6)");
        app.open("glucose");
        app->item("readings/row");

        openSetting(app, "config");
        app->tap("unit");
        app->tap("timeset");
        leaveBy(app, "save");
        app->tap("dateFormat");
        app->tap("order6");
        leaveBy(app, "save");
        app->tap("glucoseRatesTable");
        // The reading of 6 falls into this first band, so the row's decorator must take its new
        // colour at the end.
        editBand(app, 0);
        pickColor(*app, "color", 0x7B1FA2);
        saveBand(app);
        leaveBy(app, "backButton");
        app->tap("backButton");
        // The diary reads its list again as it comes back into sight.
        app->waitFor([&] { return app->find("readings") && !app->find("querying"); }, "the diary");

        const QString row = app->texts(app->item("readings/row")).join('|');
        // Each part stands for one change: the unit, the date order without padding, and the
        // twelve-hour time.
        for (const char* part : {"6 mmol/l", "2024-3-7", "2:05 PM"})
            QVERIFY2(row.contains(part), qPrintable(row));
        QCOMPARE(app->property("readings/decorator", "color"), QColor(0x7B1FA2));
    }

    void aLanguageShowsAtOnceOnOpenScreensAndMenus()
    {
        TestApplication app({.kind = TABLET});
        app.logIn();
        // Toast goes in first but Rice is expected first, so the list is sorted and not in order
        // of entry. Rice has the unit 0 and therefore no line for a measure.
        app.rows("insert into food (name, unitid, carbohydrates) values ('Toast', 6, 12.5), ('Rice', 0, 28)");
        restart(app);
        openSetting(app, "foodTable");
        QTRY_COMPARE(rowTexts(app), QStringList({"Name: Rice|28", "Name: Toast\nMeasure: slice|12.5"}));

        // Opened on top of the food table, whose rows were built in English and must be translated
        // when they come back into view.
        openSetting(app, "languages");
        app->tap("es_ES");
        QVERIFY(app->property("es_ES", "selected").toBool());
        QCOMPARE(app->text("viewHeading"), "Idioma");
        QCOMPARE(app->texts(app->item("lstMenu/settings")), QStringList{"Ajustes"});
        // The meals' descriptions are held by the manager, so they have to change along with the
        // texts on the screens.
        QCOMPARE(app::MealManager::getMeal(1)->description, "Desayuno");
        leaveBy(app, "backButton");
        QCOMPARE(app->texts(app->item("dateFormat")).first(), "Formato de fecha");
        app->tap("backButton");
        QCOMPARE(rowTexts(app).last(), "Nombre: Toast\nMedida: rebanada|12.5");

        // The language must be stored as well, not just switched for the running session.
        restart(app);
        QCOMPARE(app->texts(app->item("lstMenu/settings")), QStringList{"Ajustes"});
    }

    void theConnectionTestReportsAnyAnswerAndTheLastReading()
    {
        TestApplication app;
        app.logIn();
        openSetting(app, "services");
        // Starts the test, waits until the indicator is gone and drops the bold tags, so that
        // plain text can be compared.
        const auto report = [&] {
            app->tap("test");
            app->waitFor([&] { return !app->find("busyIndicator"); }, "the answer");
            return app->text("txtTestResult").remove(QRegularExpression("</?b>"));
        };
        // The content of the answer does not matter: even "false" shows that the service can be
        // reached.
        app.gateway.once("IsServiceActive").answer("false");
        QCOMPARE(report(), "Connection: OK<br>Last reading: none yet");

        // The later day is inserted first, so the last reading must be found by date, not by order
        // of entry. It is still reported once the gateway is stopped, since it comes from the
        // device.
        app.rows("insert into glucose (date) values ('2024-03-14'), ('2024-03-03')");
        app.gateway.stop();
        QCOMPARE(report(), "Connection: NOT OK<br>Last reading: 2024-03-14");
    }

    void everyRestartOfTheServicesDownloadsAgain()
    {
        TestApplication app;
        app.gateway.loadSamplePatient();
        app.logIn();
        openSetting(app, "services");
        // Drops the switches made so far, so the final comparison counts those of the two
        // restarts.
        app.device->simSlots().switches.clear();
        // The second round shows that a restart is not satisfied with an earlier download. The
        // tables are emptied each time, so rows found afterwards were fetched anew.
        for (int round = 0; round < 2; ++round) {
            const QStringList tables{"prescriptionpill", "alert", "food"};
            for (const QString& table : tables)
                app.rows("delete from " + table);
            app->tap("restart");
            for (const QString& table : tables)
                QTRY_VERIFY(app.value("select count(*) from " + table).toInt() > 0);
            // The progress display must be gone before the next round taps the button again.
            QTRY_VERIFY(!app->find("busyIndicator") && !app->hasPopup());
        }
        QCOMPARE(app.device->simSlots().switches, QStringList(2, "switchDedicatedNetworkSlot"));
    }

    void aBandNeedsAMinimumBelowItsMaximum_data()
    {
        // One column names the settings entry, the other the prefix of the editor's message ids.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("editor");
        QTest::newRow("glucose") << "glucoseRatesTable"
                                 << "glucoserateeditview";
        QTest::newRow("insulin") << "insulineRatesTable"
                                 << "insulinerateeditview";
    }

    void aBandNeedsAMinimumBelowItsMaximum()
    {
        QFETCH(QString, list);
        QFETCH(QString, editor);
        TestApplication app;
        app.logIn();
        openSetting(app, list);
        const QStringList before = rowTexts(app);
        choose(app, "menuAdd");
        // A new band starts with equal ends, so saving it untouched gets the message for that
        // case. The ends 180 and 70 then get the other one.
        app->tap("save");
        // qtTrId() takes a C string, hence the id is put together as UTF-8 bytes.
        QCOMPARE(app->takeMessage(), qtTrId(editor.toUtf8() + ".minequaltomax"));
        fillBand(app, "180", "70");
        app->tap("save");
        QCOMPARE(app->takeMessage(), qtTrId(editor.toUtf8() + ".mingreaterthanmax"));
        app->tap("cancel");
        QCOMPARE(rowTexts(app), before);
    }

    void anInsulinBandIsAddedChangedAndDeleted()
    {
        TestApplication app;
        app.logIn();
        openSetting(app, "insulineRatesTable");
        choose(app, "menuAdd");
        fillBand(app, "150", "200");
        pickNumber(*app, "units", "2.5");
        saveBand(app);
        QCOMPARE(rowTexts(app), QStringList{"Minimum: 150\nMaximum: 200|2.5 U"});
        // The maximum belongs to the band: at exactly 200 its 2.5 units are proposed.
        QCOMPARE(doseAt(200), 2.5);

        editBand(app, 0);
        // Zero units are a real setting and must not be taken for a missing value.
        pickNumber(*app, "units", "0");
        saveBand(app);
        // Checks two things in one string: "1:1" means one row, whose units are 0. An edit sent as
        // a second band would start with 2.
        QTRY_COMPARE(app.gateway.value("select count(*) || ':' || (units = 0) from insulinerate"), "1:1");
        // The state of the device's own row may change later than the gateway's copy, so it is
        // awaited as well before the restart.
        QTRY_COMPARE(app.value("select mobileentitystate from insulinerate"), 1);
        restart(app);
        openSetting(app, "insulineRatesTable");
        QCOMPARE(rowTexts(app), QStringList{"Minimum: 150\nMaximum: 200|0 U"});

        app->tap("row");
        choose(app, "menuDelete");
        app->tap("ok");
        QVERIFY(app->find("lblEmpty"));
        // The band is gone from the device at once, while the gateway still has its row at this
        // point.
        QCOMPARE(app.value("select count(*) from insulinerate"), 0);
        QCOMPARE(app.gateway.value("select count(*) from insulinerate"), 1);
    }

    void aGlucoseBandKeepsItsColourAndItsDecimals()
    {
        TestApplication app;
        app.logIn();
        // Written straight into the table, so the restart has to follow before the editor can show
        // the 3.8.
        app.rows("update glucoserate set max = 3.8 where min = 0");
        restart(app);
        openSetting(app, "glucoseRatesTable");
        editBand(app, 0);
        QCOMPARE(app->text("max"), "3.8");
        pickColor(*app, "color", 0x7B1FA2);
        saveBand(app);
        QCOMPARE(rowTexts(app).first(), "Minimum: 0\nMaximum: 3.8");
        QCOMPARE(app->findAll("decorator").first()->property("color"), QColor(0x7B1FA2));
        restart(app);
        // Asked after a restart, so the colour comes from storage. The value is the band's upper
        // end, which still belongs to it.
        QCOMPARE(GlucoseRateManager::getColor(3.8), 0x7B1FA2);
    }

    void whatIsNotSavedNeverReachesTheDoseProposal()
    {
        TestApplication app;
        editTheInsulinBand(app);
        pickNumber(*app, "units", "9");
        // The 9 stands in the editor's field, but the proposal must stay at the stored 2 until a
        // save succeeds.
        QCOMPARE(doseAt(150), 2);
        // A failed save is the harder case: the 9 must not stay behind in the list or in the
        // proposal.
        app.breakDatabase("update", "insulinerate");
        app->tap("save");
        QVERIFY(!app->takeError().isEmpty());
        app->tap("cancel");
        QCOMPARE(rowTexts(app), QStringList{"Minimum: 100\nMaximum: 200|2 U"});
        QCOMPARE(doseAt(150), 2);
    }

    void theMeterIsReadInTheBackgroundExactlyWhenTheStoredSettingsSaySo_data()
    {
        // The first column is the mode stored beforehand, or "none" for no meter. The steps are
        // words carried out in order. The reading is the mode and meter expected at the end, empty
        // where the background reader must not run.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("reading");
        QTest::newRow("meter chosen, saved") << "none"
                                             << "pick save"
                                             << "automatic UltraMini";
        QTest::newRow("manual, saved") << "automatic"
                                       << "flip save"
                                       << "";
        QTest::newRow("manual, cancelled") << "automatic"
                                           << "flip cancel"
                                           << "automatic UltraMini";
        QTest::newRow("left by the back key") << "automatic"
                                              << "back"
                                              << "automatic UltraMini";
        QTest::newRow("left by the back button") << "automatic"
                                                 << "flip backButton"
                                                 << "automatic UltraMini";
        QTest::newRow("automatic, not saved") << "manual"
                                              << "flip cancel"
                                              << "";
        QTest::newRow("automatic, saved") << "manual"
                                          << "flip save"
                                          << "automatic UltraMini";
        QTest::newRow("storing fails") << "automatic"
                                       << "break flip save"
                                       << "automatic UltraMini";
        QTest::newRow("no paired device") << "automatic"
                                          << "unpaired"
                                          << "automatic UltraMini";
    }

    void theMeterIsReadInTheBackgroundExactlyWhenTheStoredSettingsSaySo()
    {
        QFETCH(QString, stored);
        QFETCH(QString, steps);
        TestApplication app;
        app.logIn();
        auto& link = app.device->bluetooth();
        // Sums up the reader as "automatic" or "manual" and the meter's name, or as an empty
        // string when it is not running. If reader and device service disagree, the text returned
        // matches no row of the table and the test fails.
        const auto reading = [&] {
            const bool running = app::GlucoseAutoReaderManager::isRunning();
            if (running != (link.isServiceRunning() && !link.isServicePaused()))
                return QString("the service does not follow the reader");
            const QString mode = User::current()->useBluetoothManual() ? "manual" : "automatic";
            return running ? mode + ' ' + User::current()->glucosemeter() : QString();
        };
        // Sets up what an earlier session would have left: the settings in the User and in the
        // table, and the reader started from them.
        if (stored != "none") {
            User::current()->setGlucosemeter(SimulatedMeter::NAME);
            User::current()->setBluetoothmode(stored == "manual" ? User::BLUETOOTH_MODE_MANUAL
                                                                 : User::BLUETOOTH_MODE_AUTOMATIC);
            QVERIFY(sqlite::SQLiteManager::saveEntity(User::current()).isNull());
            app::GlucoseAutoReaderManager::start();
        }
        // Must come before the screen is opened, as the paired devices are looked for on the way
        // in.
        if (steps.contains("unpaired"))
            link.pairedDevices.clear();

        openSetting(app, "bluetooth");
        if (steps.contains("unpaired")) {
            QCOMPARE(app->takeMessage(), qtTrId("userview.bluetooth.nopaireddevice"));
            app->waitForView<app::UserView>();
        } else {
            // The reader stands still while the screen is open, in either mode. Whichever way the
            // screen is left, the stored settings then decide whether it starts again.
            QVERIFY(!app::GlucoseAutoReaderManager::isRunning());
            QCOMPARE(app->text("glucosemeter"),
                     stored == "none" ? qtTrId("listpicker.none") : SimulatedMeter::NAME);
        }
        // Words without a branch of their own are names of buttons to tap, such as "save" or
        // "backButton". The word "unpaired" is passed over, since it was dealt with before the
        // screen was opened.
        for (const QString& step : steps.split(' ')) {
            if (step == "pick")
                pickEntry(*app, "glucosemeter", SimulatedMeter::NAME);
            else if (step == "flip")
                app->tap("bluetoothmode");
            else if (step == "break")
                app.breakDatabase("update", "user");
            else if (step == "back")
                app->pressBack();
            else if (step != "unpaired")
                app->tap(step);
        }
        if (steps.contains("break"))
            QVERIFY(!app->takeError().isEmpty());
        app->waitForView<app::UserView>();
        app.mendDatabase();
        QTEST(reading(), "reading");
        // The row and the session must agree after every path. After the failed save this means
        // that both still have the old mode.
        QCOMPARE(app.value("select bluetoothmode || glucosemeter from user"),
                 QString::number(User::current()->bluetoothmode()) + User::current()->glucosemeter());
        QCOMPARE(app.gateway.count("SaveEntity", "User"), 0);
    }

    void theMeterScreenNeedsBluetooth()
    {
        // With this profile the screen does not stay open: a message appears and the settings are
        // shown again.
        TestApplication app({.system = DeviceProfile::System::Ios});
        app.logIn();
        openSetting(app, "bluetooth");
        QCOMPARE(app->takeMessage(), qtTrId("bluetoothmanager.notsupported"));
        app->waitForView<app::UserView>();
        QVERIFY(!app::GlucoseAutoReaderManager::isRunning());
    }

    void aSaveReachesAListThatWasReadAnewMeanwhile_data()
    {
        QTest::addColumn<QString>("change");
        // While the editor is open the stored band either gets another minimum or disappears.
        QTest::newRow("the band is still there") << "update insulinerate set min = 90";
        QTest::newRow("the band has gone") << "delete from insulinerate";
    }

    void aSaveReachesAListThatWasReadAnewMeanwhile()
    {
        QFETCH(QString, change);
        TestApplication app;
        editTheInsulinBand(app);
        app.rows(change);
        // Copies the list, so that the wait below can tell when the manager has replaced its
        // entities. The editor was opened on a band from this earlier list.
        const auto earlier = InsulineRateManager::getInstance()->entities();
        app::Halvena::loadAllData();
        QTRY_VERIFY(InsulineRateManager::getInstance()->entities() != earlier);

        pickNumber(*app, "units", "3");
        saveBand(app);
        // What the editor holds wins: the minimum is 100 again and not 90, and a band that was
        // deleted is back.
        QCOMPARE(rowTexts(app), QStringList{"Minimum: 100\nMaximum: 200|3 U"});
        QCOMPARE(doseAt(150), 3);
        // The sum shows that no old row stayed beside the saved one, which would make it 2 + 3 =
        // 5.
        QCOMPARE(app.value("select sum(units) from insulinerate"), 3);
    }
};

// As the Q_OBJECT class is defined in this .cpp, its .moc has to be included at the end.
QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"

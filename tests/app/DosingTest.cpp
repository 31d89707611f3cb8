/*
 * Drives the calculator and insulin screens of a test application and compares the labels on
 * screen, the rows of Injection and the results of Dose with worked figures. In the calculator
 * tests openCalculator prepares the user, the ratio and the foods, choose taps quantities in, and
 * totals and rowsOf read the outcome back. User::current() and FoodManager::getInstance() are
 * reached statically, so a test can change the ratio or the foods beneath a screen that is already
 * open. The clock is pinned before each test and released after it, which keeps the expected dates
 * constant.
 */
#include "app/framework/LocaleManager.h"
#include "app/model/User.h"
#include "app/view/calculatorch/CalculatorCH.h"
#include "app/view/calculatorch/Dose.h"
#include "app/view/insulin/Body.h"
#include "app/view/user/food/FoodManager.h"
#include "platform/Clock.h"
#include "support/TestApplication.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace app;
using platform::Clock;
using platform::DeviceProfile;
using testsupport::TestApplication;

namespace {

constexpr auto PHONE = DeviceProfile::Kind::Phone;
constexpr auto TABLET = DeviceProfile::Kind::Tablet;

using FoodTable = QList<std::pair<QString, double>>;
// Grams count per unit of quantity, so two Apple and one PÃO de milho make 2 * 12.5 + 30 = 55 g.
// The accented capitals let a search for "pao" prove that case and accents are ignored.
const FoodTable FOODS{{"Apple", 12.5}, {"PÃO de milho", 30}, {"Rice", 0.45}};

// Replaces the whole food list, also under an open calculator. Each call builds new Food objects,
// so a quantity that survives a second call cannot hang on the identity of the old ones.
void setFoods(const FoodTable& table)
{
    framework::Entities foods;
    for (const auto& [name, grams] : table) {
        const auto food = std::make_shared<Food>();
        food->setName(name);
        food->setCarbohydrates(grams);
        foods.append(food);
    }
    FoodManager::getInstance()->setEntities(std::make_shared<framework::EntityList>(foods));
}

// Login comes first because the ratio is set on the current user, and the ratio precedes the
// opening because the calculator closes at once without one. At 12 g per unit, 55 g needs 4.58,
// shown as 4.6 U.
void openCalculator(TestApplication& app)
{
    app.logIn();
    User::current()->setChoinsulinratio(12);
    setFoods(FOODS);
    app.open("calc");
}

// Counts rows in the list as it is filtered at the moment, so row 0 may be another food after a
// search. The quantity is added to what the food already has; 0 selects the row and changes
// nothing.
void choose(TestApplication& app, int row, int quantity)
{
    app->tap(app->findAll("lstCH/row").at(row));
    while (quantity-- > 0)
        app->tap("more");
}

QString totals(TestApplication& app)
{
    return app->text("totalCarbohydrates") + ", " + app->text("totalInsuline");
}

/// As "Apple 2, Rice 0".
QString rowsOf(TestApplication& app, const QString& list)
{
    // Keeps what follows the last ": " of each text, so that the translated caption in front drops
    // out: "Alimento: Apple" gives "Apple".
    QStringList rows;
    for (const QQuickItem* row : app->findAll(list + "/row")) {
        rows.append(row->property("label").toString().section(": ", -1) + ' '
                    + row->property("message").toString().section(": ", -1));
    }
    return rows.join(", ");
}

/// As "long, day, rapid".
QString storedSites()
{
    // In SQLite, joining text with NULL gives NULL, and group_concat skips NULLs; without ifnull a
    // row that has no date would vanish from the result. A second row would lengthen the text and
    // fail the comparison.
    return TestApplication::value("select group_concat(longinsuline || ', ' || ifnull(longinsulinedate, '-') "
                                  "|| ', ' || rapidinsuline) from Injection")
        .toString();
}

} // namespace

class DosingTest : public QObject {
    Q_OBJECT

private slots:
    // At five past midnight, yesterday is only minutes ago, so the days between two sites have to
    // be counted by date and not by elapsed hours.
    void init() { Clock::set({QDate(2025, 3, 31), QTime(0, 5)}); }
    // Runs after a failed test too, so a clock that a test has moved on does not reach the next
    // one.
    void cleanup() { Clock::reset(); }

    void dosesAreRoundedToTheNearestTenthWithHalvesUp()
    {
        // The product 3 * 0.15 lies a hair below 0.45 in binary and must still round up to 0.5. A
        // ratio of 0 gives no dose instead of a division by zero, and negative grams keep their
        // value when rounded but give 0 units.
        const struct {
            double grams;
            int ratio;
            double roundedGrams, units;
        } meals[] = {{55, 12, 55, 4.6},   {45, 10, 45, 4.5},       {50, 12, 50, 4.2},
                     {0.45, 2, 0.5, 0.3}, {3 * 0.15, 2, 0.5, 0.3}, {16.2, 12, 16.2, 1.4},
                     {0.04, 1, 0, 0},     {55, 0, 55, 0},          {-50, 12, -50, 0}};
        for (const auto& meal : meals) {
            QCOMPARE(Dose::toOneDecimal(meal.grams), meal.roundedGrams);
            // Takes the rounded grams, as the table expects: 0.45 g becomes 0.5 g, and 0.5 / 2 =
            // 0.25 gives 0.3 U, while the unrounded 0.225 would give 0.2 U.
            QCOMPARE(Dose::forCarbohydrates(meal.roundedGrams, meal.ratio), meal.units);
        }

        // Units are (value - objective) / factor: (200 - 120) / 30 = 2.67 gives 2.7. In binary 8.1
        // - 7.8 falls short of 0.3, yet its half has to round up to 0.2. A value at or below the
        // objective gives 0, as does a factor of 0 or less, but an objective of 0 is calculated
        // with: 150 / 50 = 3.
        const struct {
            double value, objective, factor, units;
        } corrections[] = {{180, 120, 50, 1.2},   {200, 120, 30, 2.7}, {125, 120, 20, 0.3},
                           {10.5, 7.8, 2.5, 1.1}, {8.1, 7.8, 2, 0.2},  {120, 120, 50, 0},
                           {60, 120, 50, 0},      {180, 120, 0, 0},    {180, 120, -5, 0},
                           {150, 0, 50, 3}};
        for (const auto& row : corrections)
            QCOMPARE(Dose::forCorrection(row.value, row.objective, row.factor), row.units);
    }

    void theTotalsFollowTheQuantities()
    {
        TestApplication app;
        openCalculator(app);
        // No row has been tapped yet, so the quantity control has no food to act on and the totals
        // must stay at zero.
        app->drag(app->item("quantity"), {60, 0});
        QCOMPARE(totals(app), "0 g, 0 U");
        choose(app, 2, 0);
        choose(app, 0, 1);
        choose(app, 1, 1);
        choose(app, 0, 1);
        QCOMPARE(totals(app), "55 g, 4.6 U");

        app->tap("showChosen");
        // Rice was tapped without a quantity and is left out. Apple was raised again after PÃO de
        // milho and therefore stands last, although it was chosen earlier.
        QCOMPARE(rowsOf(app, "lstSelectedCH"), QString("PÃO de milho 1, Apple 2"));
        app->tap(app->findAll("lstSelectedCH/row").first());
        // The first chosen row is PÃO de milho, and this tap takes it from 1 to 10: 25 + 10 * 30 =
        // 325 g, and 325 / 12 = 27.08 gives 27.1 U.
        app->tap("quantity");
        QCOMPARE(totals(app), "325 g, 27.1 U");
        app->drag(app->item("quantity"), {-150, 0});
        // Ends at quantity 0, which takes the food off the chosen list and leaves the 25 g of
        // Apple.
        app->tap("less");
        QCOMPARE(rowsOf(app, "lstSelectedCH"), "Apple 2");
        QCOMPARE(totals(app), "25 g, 2.1 U");

        // Changed while the calculator is open, so the captions on display have to follow without
        // reopening the screen.
        app::LocaleManager::changeLanguage("it_IT");
        QTRY_VERIFY(app->findText("Alimento: Apple"));
    }

    // Two units of -50 g count as 0 g. Added to two Apple they leave 25 g, where a plain sum would
    // give -75 g.
    void aFoodBelow0GramsTakesNothingAway()
    {
        TestApplication app;
        openCalculator(app);
        setFoods({{"Apple", 12.5}, {"Broken", -50}});
        choose(app, 1, 2);
        QCOMPARE(totals(app), "0 g, 0 U");
        choose(app, 0, 2);
        QCOMPARE(totals(app), "25 g, 2.1 U");
    }

    void onAShortWideScreenTheFoodsHaveTheirWholeColumn()
    {
        TestApplication app({.dpi = 120, .landscape = true});
        openCalculator(app);
        const QRectF list = app->rectOf(app->item("lstCH"));
        const QRectF search = app->rectOf(app->item("txtSearch"));
        // Coordinates grow to the right and downwards. The list must fill over 70 % of the height
        // and start no lower than the totals, with the search field to its right, below the
        // quantity control and inside the window.
        QVERIFY(list.height() > 0.7 * app->window()->height());
        QCOMPARE_LE(list.top(), app->rectOf(app->item("totalCarbohydrates")).top());
        QCOMPARE_GE(search.left(), list.right());
        QCOMPARE_LE(search.bottom(), app->window()->height());
        QCOMPARE_GE(search.top(), app->rectOf(app->item("quantity")).bottom());
        QCOMPARE_LE(app->rectOf(app->item("totalInsuline")).right(), app->window()->width());
    }

    // Opens a second calculator on top of the first. Both read the same FoodManager list, but
    // quantities and search text belong to each screen.
    void stackedCalculatorsKeepTheirOwnQuantitiesAndSearches()
    {
        TestApplication app({.kind = TABLET, .landscape = true});
        openCalculator(app);
        choose(app, 0, 2);
        app->enter("txtSearch", "pao");
        // The search leaves PÃO de milho as the one row, so row 0 now means that food.
        choose(app, 0, 1);
        // Searching narrows what the screen shows and leaves the shared list at its three foods.
        QCOMPARE(FoodManager::getInstance()->entities()->length(), 3);

        app.open("calc");
        QCOMPARE(rowsOf(app, "lstCH"), QString("Apple 0, PÃO de milho 0, Rice 0"));
        choose(app, 0, 5);
        // Set while the first calculator lies covered; on return it must calculate with the new
        // ratio, 55 / 10 = 5.5 U, and not with the 12 it was opened with.
        User::current()->setChoinsulinratio(10);
        app->pressBack();
        QCOMPARE(rowsOf(app, "lstCH"), QString("PÃO de milho 1"));
        QCOMPARE(rowsOf(app, "lstSelectedCH"), QString("Apple 2, PÃO de milho 1"));
        QCOMPARE(totals(app), "55 g, 5.5 U");
        app->tap("clearSearch");
        // PÃO de milho is still the selected food once the search is cleared, so it goes from 1 to
        // 2 without another tap on its row.
        app->tap("more");
        QCOMPARE(rowsOf(app, "lstCH"), QString("Apple 2, PÃO de milho 2, Rice 0"));

        app->enter("txtSearch", "ric");
        // The signal has to end the search: "ric" matches Rice alone, yet three rows are expected
        // afterwards.
        emit app.device->deactivate();
        QCOMPARE(app->property("lstCH", "count"), 3);
    }

    void aCalculationOutlivesTheFoodTable()
    {
        TestApplication app({.kind = TABLET, .landscape = true});
        openCalculator(app);
        choose(app, 0, 2);
        choose(app, 1, 1);
        // A null list empties the rows on offer, while the chosen foods keep their names, grams
        // and quantities, so the totals stand.
        FoodManager::getInstance()->setEntities(nullptr);
        QCOMPARE(rowsOf(app, "lstCH"), "");
        QCOMPARE(totals(app), "55 g, 4.6 U");

        setFoods({{"Almond", 1}, {"Apple", 15}});
        // Apple is found again by name although it moved from row 0 to row 1, and it takes its new
        // 15 g. PÃO de milho is not in the new table and keeps its 30 g: 2 * 15 + 30 = 60 g.
        QCOMPARE(rowsOf(app, "lstCH"), "Almond 0, Apple 2");
        QCOMPARE(totals(app), "60 g, 5 U");
        choose(app, 1, 1);
        QCOMPARE(rowsOf(app, "lstSelectedCH"), QString("PÃO de milho 1, Apple 3"));
        QCOMPARE(totals(app), "75 g, 6.3 U");
    }

    void withoutARatioTheCalculatorCloses()
    {
        TestApplication app;
        app.logIn();
        User::current()->setChoinsulinratio(0);
        app.open("calc");
        QCOMPARE(app->takeMessage(), qtTrId("calculatorchmanager.mustfillgch"));
        // A length of 1 is the home screen alone, so the calculator has gone from the stack.
        QCOMPARE(app->navigator()->length(), 1);
    }

    void aKeystrokeTakesLittleLongerAmongManyFoods()
    {
        TestApplication app;
        openCalculator(app);
        // Gives the search field the focus, which the key clicks below depend on.
        app->tap("txtSearch");
        // The fastest of many, in turns, is what other programs on the machine have disturbed least.
        QMap<int, qint64> fastest{{100, LLONG_MAX}, {5000, LLONG_MAX}};
        for (int round = 0; round < 4; ++round) {
            for (const int count : fastest.keys()) {
                FoodTable table;
                // Odd numbers get a name with a "p" and even ones a name without, so typing "p"
                // leaves count / 2 rows.
                for (int number = 0; number < count; ++number)
                    table.append(
                        {QString(number % 2 ? "Pão de trigo %1" : "Maçã cozida %1").arg(number), 10});
                setFoods(table);
                for (int stroke = 0; stroke < 10; ++stroke) {
                    QElapsedTimer timer;
                    timer.start();
                    QTest::keyClick(app->window(), 'p');
                    // Grabbing the window forces the filtered list to be drawn, so the time covers
                    // the picture as well as the search.
                    app->window()->grabWindow();
                    fastest[count] = qMin(fastest[count], timer.nsecsElapsed());
                    QCOMPARE(app->property("lstCH", "count"), count / 2);
                    app->press(Qt::Key_Backspace);
                }
            }
        }
        qInfo("%.1f ms among 100 foods, %.1f ms among 5000", fastest[100] / 1e6, fastest[5000] / 1e6);
        // Compares two times from the same run, so the limit does not depend on how fast the
        // machine is.
        QVERIFY(fastest[5000] <= 2 * fastest[100]);
    }

    void theLongActingSiteMovesWithTheCalendar()
    {
        TestApplication app;
        app.logIn();
        app.open("insulin");
        QCOMPARE(storedSites(), "1, 2025-03-31, 1");

        // The site moves one place per day and wraps after 4: site 3 three days ago passes 4 and 1
        // and arrives at 2, and after four days it is back at 3. The same day changes nothing, and
        // a day in the future is kept with its site. A stored 0 moves on like site 1, and a row
        // without a day starts again at 1 today.
        const std::tuple<int, QVariant, QString> cases[] = {
            {2, "2025-03-31", "2, 2025-03-31, 1"}, {2, "2025-03-30", "3, 2025-03-31, 1"},
            {3, "2025-03-28", "2, 2025-03-31, 1"}, {3, "2025-03-27", "3, 2025-03-31, 1"},
            {1, "2025-03-21", "3, 2025-03-31, 1"}, {2, "2025-04-02", "2, 2025-04-02, 1"},
            {0, "2025-03-30", "2, 2025-03-31, 1"}, {3, {}, "1, 2025-03-31, 1"}};
        for (const auto& [site, day, expected] : cases) {
            // Closes the screen before its row is altered, so that the next opening has to work
            // from the altered row.
            app->pressBack();
            app.rows("update Injection set longinsuline = ?, longinsulinedate = ?", {site, day});
            app.open("insulin");
            QCOMPARE(storedSites(), expected);
        }
    }

    void thePanelsNeverUndoEachOther()
    {
        TestApplication app;
        app.logIn();
        app.open("insulin");
        app->tap("tsInsulin/long");
        QCOMPARE(storedSites(), "1, 2025-03-31, 1");
        app->tap("tsInsulin/rapid");
        app->tap("tsInsulin/long");
        Clock::set(Clock::now().addDays(1));
        app->tap("changeSite");
        QCOMPARE(storedSites(), "2, 2025-03-31, 2");
        app->tap("tsInsulin/rapid");
        app->tap("changeSite");
        // Changing the rapid site moves that column alone; the long-acting site and its day stay
        // as they were.
        QCOMPARE(storedSites(), "2, 2025-03-31, 3");

        app.breakDatabase("update", "Injection");
        app->tap("changeSite");
        app->takeError();
        QVERIFY(app->text("site").contains("Upper left abdomen"));
        app.mendDatabase();
        app->tap("changeSite");
        QCOMPARE(storedSites(), "2, 2025-03-31, 1");
        // Changing sites must not send anything to the gateway's SaveEntity.
        QCOMPARE(app.gateway.count("SaveEntity"), 0);
    }

    void theMarkerStandsWhereItsColumnSays()
    {
        // On the phone, twice the density doubles the position, but on the tablet (35, 180)
        // becomes (50, 275), so a tablet position cannot be scaled from another density.
        const std::tuple<DeviceProfile::Kind, int, QString, QPointF> cases[] = {
            {PHONE, 240, "imgInsulineRight", {40, 160}},
            {PHONE, 480, "imgInsulineRight", {80, 320}},
            {TABLET, 160, "imgInsulineRightTablet", {35, 180}},
            {TABLET, 320, "imgInsulineRightTablet", {50, 275}}};
        for (const auto& [kind, dpi, marker, position] : cases) {
            TestApplication app({.kind = kind, .dpi = dpi});
            app.logIn();
            app.open("insulin");
            app->tap("tsInsulin/rapid");
            QCOMPARE(app->item(marker)->position(), position);
        }
    }

    void aMarkerBlinksWhenItsSideChanges()
    {
        testsupport::TestWindow window;
        Body body;
        QSignalSpy blinks(&body, &Body::blinked);
        // Totals are cumulative. The first mark brings two blinks; after that, going from 1 to 2
        // and from 3 to 4 adds one each, while 2 to 3 and 4 to 1 stay on the same side and add
        // none.
        for (const auto& [site, total] : {std::pair{1, 2}, {2, 3}, {3, 3}, {4, 4}, {1, 4}}) {
            body.mark({.number = site});
            // Gives a surplus blink time to arrive. Where the total should not change,
            // QTRY_COMPARE would otherwise pass at once.
            QTest::qWait(60);
            QTRY_COMPARE(blinks.size(), total);
        }
    }
};

QTEST_MAIN(DosingTest)
#include "DosingTest.moc"

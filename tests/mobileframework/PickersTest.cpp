/*
 * Exercises the date, time, number, list and colour fields together with the pickers they open. A
 * test shows a field in its own TestWindow, opens the picker by tapping, works its wheels, keys or
 * rows, and leaves it by OK or another way. It then checks the field's value, its text and the
 * signals heard, since a choice may reach the field only through OK. Some tests bind the fields to
 * a Record, so values also make the trip through QML and back. The clock is fixed before each
 * test, which makes results that depend on today repeatable.
 */
#include "framework/formatter/DateFormatter.h"
#include "mobileframework/components/ColorListInput.h"
#include "mobileframework/components/DateInput.h"
#include "mobileframework/components/DatePicker.h"
#include "mobileframework/components/IntegerInput.h"
#include "mobileframework/components/ListInput.h"
#include "mobileframework/components/ListPicker.h"
#include "mobileframework/components/NumberInput.h"
#include "mobileframework/components/TimeInput.h"
#include "platform/Clock.h"
#include "support/Picking.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <ctime>

using namespace mobileframework;
using namespace testsupport;
using framework::DateFormatter;

// As a gadget it travels through QML by value and has no identity. A list field reads the property
// "name" when it is given that as labelField.
struct Dish {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
public:
    QString name;
};

/// What a screen binds its fields to.
class Record : public QObject {
    Q_OBJECT
    Q_PROPERTY(QDate day MEMBER day NOTIFY changed)
    Q_PROPERTY(QTime time MEMBER time NOTIFY changed)
    Q_PROPERTY(QList<Dish> dishes READ dishes CONSTANT)
    Q_PROPERTY(Dish dish READ dish WRITE setDish NOTIFY changed)
public:
    // Returns a new list at every read, so a selected dish can be found in it only by its content
    // and not by its address.
    QList<Dish> dishes() const { return {{"Soup"}, {"Fish"}, {"Fruit"}}; }
    Dish dish() const { return {dishName}; }
    void setDish(const Dish& dish) { dishName = dish.name; }
    // Takes the date as an argument passed from QML, which is a different conversion from
    // assigning to the day property; the time zone test checks both.
    Q_INVOKABLE void note(QDate date) { noted = date; }

    // Being a MEMBER property with a NOTIFY signal, day emits changed() when it is written through
    // the property system. A direct C++ assignment to the field emits nothing.
    QDate day{2025, 3, 1};
    QTime time{0, 5};
    QString dishName = "Fish";
    // Invalid until note() is called, so a test can tell that no date has been reported yet.
    QDate noted;

signals:
    void changed();
};

namespace {

/// Shows the QML, in which the field is named "field".
template <typename T>
T* show(TestWindow& window, const QString& type, const QString& body = {})
{
    // The body is pasted into the QML as source, so it may hold properties, bindings and handlers.
    // The cast gives null if the named item is not of type T.
    window.load("Scroller { anchors.fill: parent; " + type + " { objectName: 'field'; " + body + " } }");
    return qobject_cast<T*>(window.item("field"));
}

QStringList enabledKeys(TestWindow& window)
{
    // A fixed sample of the keypad, with btn0 and btn7 standing for the digits. Keys that are
    // missing and keys that are disabled are both dropped, and the order here is the order the
    // tests must expect.
    QStringList keys = {"btn0", "btn7", "dot", "sign", "remove", "ok"};
    keys.removeIf([&](const QString& key) { return !window.find(key) || !window.find(key)->isEnabled(); });
    return keys;
}

QStringList rowLabels(TestWindow& window)
{
    QStringList labels;
    for (const QQuickItem* row : window.findAll("row"))
        labels << row->property("text").toString();
    return labels;
}

void setTimeZone(const char* zone)
{
    // The C library reads TZ only when told to, so tzset() has to follow the change.
    qputenv("TZ", zone);
    tzset();
}

// Holds accented names and a blank one, so that searching and drawing have to cope with both.
constexpr char FOODS[] = R"(labelField: "name"; fieldToFilter: "name"
    dataProvider: [{name: "Açúcar"}, {name: "Arroz"}, {name: " "}, {name: "Maracujá"}])";

} // namespace

class PickersTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test and each data row. The 42 seconds matter: a field that
    // starts at now must not take them over.
    void init() { platform::Clock::set(QDateTime({2025, 6, 20}, {16, 5, 42})); }

    void aDateIsToldAsPickedOnlyAfterOk()
    {
        TestWindow window;
        auto* field = show<DateInput>(window, "DateInput");
        QStringList heard;
        connect(field, &DateInput::valueChanged, this, [&] { heard << "value"; });
        // Notes whether the picker is still open when the signal arrives. A date must be told only
        // after the popup has closed, so that a handler may open something of its own.
        connect(field, &DateInput::dateChanged, this,
                [&] { heard << (window.hasPopup() ? "early" : "date"); });
        field->setDate({2024, 12, 31});
        QCOMPARE(field->text(), "31-12-2024");

        // Cancel, the back key and a tap outside the card; none of them may hand the spun date to
        // the field.
        const std::function<void()> waysOut[] = {[&] { window.tap("cancel"); }, [&] { window.pressBack(); },
                                                 [&] {
                                                     window.tapAt({2, 630});
                                                 }};
        for (const auto& leave : waysOut) {
            window.tap(field);
            spinTo(window, "day", 0);
            leave();
            QVERIFY(!window.hasPopup());
        }
        // The one "value" comes from setDate(), which changes the value but does not count as a
        // pick and so raises no dateChanged.
        QCOMPARE(heard, QStringList{"value"});

        // A leap day can only be reached if the day wheel follows both month and year: 2028 has a
        // 29 February.
        pickDate(window, "field", {2028, 2, 29});
        QCOMPARE(field->text(), "29-02-2028");
        QCOMPARE(heard, QStringList({"value", "value", "date"}));
    }

    void boundValuesKeepTheirDayAndHour_data()
    {
        QTest::addColumn<QByteArray>("zone");
        // One zone behind UTC, one ahead of it, and one that moves between winter and summer time.
        // A mix-up of local time and UTC would shift midnight into the day before or after in at
        // least one of them.
        for (const char* zone : {"America/Sao_Paulo", "Europe/Lisbon", "Pacific/Auckland"})
            QTest::newRow(zone) << QByteArray(zone);
    }

    // On its way through a layout a date becomes a moment, which the time zone must not push into another
    // day.
    void boundValuesKeepTheirDayAndHour()
    {
        QFETCH(QByteArray, zone);
        setTimeZone(zone);
        // The zone belongs to the whole process. The guard puts it back even when a failed
        // QCOMPARE returns early.
        const auto restore = qScopeGuard([] { setTimeZone("UTC"); });
        // Declared before the window, so it is destroyed after it and the bindings never see a
        // dead object.
        Record record;
        TestWindow window;
        // Has to be set before loading, because the bindings look up "record" as soon as the
        // layout is created.
        window.application().engine()->rootContext()->setContextProperty("record", &record);
        window.load(R"(Column {
            DateInput {
                objectName: "date"; date: record.day
                onDateChanged: { record.day = date; record.note(date) }
            }
            TimeInput { objectName: "time"; use12HTimeSet: true; time: record.time; onTimeChanged: record.time = time }
        })");
        QCOMPARE(window.text("date"), "01-03-2025");
        QCOMPARE(window.text("time"), "12:05 AM");
        // Filling the field from its binding is not a pick, so onDateChanged must not have run.
        QVERIFY(!record.noted.isValid());

        pickDate(window, "date", {2025, 7, 1});
        pickTime(window, "time", {23, 59});
        QCOMPARE(record.day, QDate(2025, 7, 1));
        QCOMPARE(record.noted, QDate(2025, 7, 1));
        QCOMPARE(record.time, QTime(23, 59));

        // Goes through setProperty so that changed() is emitted. The text follows only if the
        // earlier pick left the binding of the field intact.
        record.setProperty("day", QDate(2026, 1, 1));
        QCOMPARE(window.text("date"), "01-01-2026");
    }

    void theWheelsFollowPatternAndLanguage_data()
    {
        QTest::addColumn<QStringList>("order");
        // The row's tag is the pattern itself, which the test reads back with currentDataTag();
        // the column holds the wheels from left to right.
        QTest::newRow(DateFormatter::DATE_FORMAT_DMYYYY) << QStringList{"day", "month", "year"};
        QTest::newRow(DateFormatter::DATE_FORMAT_MMDDYYYY) << QStringList{"month", "day", "year"};
        QTest::newRow(DateFormatter::DATE_FORMAT_YYYYMD) << QStringList{"year", "month", "day"};
    }

    void theWheelsFollowPatternAndLanguage()
    {
        QFETCH(QStringList, order);
        TestWindow window;
        DateFormatter::setFormatString(QTest::currentDataTag());
        DateSpinner::setDateLocale("it_IT");
        window.tap(show<DateInput>(window, "DateInput"));

        // Sorts nothing: it checks that the x positions of the wheels already rise in the expected
        // order.
        QVERIFY(
            std::ranges::is_sorted(order, {}, [&](const QString& name) { return window.item(name)->x(); }));
        QVERIFY(window.findText("giugno"));
        // Positions count from zero, so 6 is July, with June and August as its neighbours. Only
        // June is bold, because bold marks the month of the fixed clock and not the chosen one.
        spinTo(window, "month", 6);
        QVERIFY(window.findText("giugno")->property("font").value<QFont>().bold());
        QVERIFY(!window.findText("agosto")->property("font").value<QFont>().bold());
    }

    void aShortMonthHoldsTheDayBack()
    {
        TestWindow window;
        show<DateInput>(window, "DateInput")->setDate({2025, 1, 31});
        window.tap("field");
        const auto* picker = window.waitForPopup<DatePicker>();

        // One row up is one month on. 31 January becomes 28 February, and the day wheel then runs
        // from 28 straight to 1.
        window.drag(window.item("month"), {0, -48});
        QCOMPARE(picker->currentDate(), QDate(2025, 2, 28));
        QVERIFY(window.texts(window.item("day")).join(' ').contains("27 28 1"));
        // The wanted day 31 was only held back, not forgotten: in March it returns. Storing the
        // shortened 28 would give 28 March here.
        window.drag(window.item("month"), {0, -48});
        QCOMPARE(picker->currentDate(), QDate(2025, 3, 31));
    }

    void anEmptyFieldStartsAtNow()
    {
        TestWindow window;
        window.load("Column { DateInput { objectName: 'date' } TimeInput { objectName: 'time'; showSeconds: "
                    "true } }");
        for (const char* field : {"date", "time"}) {
            QCOMPARE(window.text(field), "");
            window.tap(field);
            window.tap("ok");
        }
        QCOMPARE(window.text("date"), "20-06-2025");
        // Hour and minute come from the clock, 16:05, but the seconds start at zero and not at the
        // clock's 42.
        QCOMPARE(window.text("time"), "16:05:00");
    }

    void aTimeIsPickedOnEitherClock()
    {
        TestWindow window;
        auto* field = show<TimeInput>(window, "TimeInput");
        // 58 minutes past midnight is a case where the clocks differ most: 00:58 on one, 12:58 AM
        // on the other. Noon, picked below, is the opposite case, where 12 stays 12.
        pickTime(window, "field", {0, 58});
        QCOMPARE(field->text(), "00:58");
        QCOMPARE(field->width(), 60);

        const QSignalSpy changes(field, &TimeInput::timeChanged);
        field->setUse12HTimeSet(true);
        field->setUse12HTimeSet(true);
        // Each call is reported, even the second one, which sets what is already set.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(field->text(), "12:58 AM");
        pickTime(window, "field", {12, 0});
        QCOMPARE(field->text(), "12:00 PM");
        // The 12-hour text needs room for AM or PM, so the field grows from 60 to 85.
        QCOMPARE(field->width(), 85);
    }

    void onlyKeysThatLeadToANumberAreEnabled()
    {
        TestWindow window;
        auto* field = show<NumberInput>(window, "NumberInput", "allowNegative: true; maxChars: 4");
        window.tap(field);
        // Nothing is entered yet, so there is nothing to remove, but OK is allowed: an empty entry
        // can be confirmed.
        QCOMPARE(enabledKeys(window), QStringList({"btn0", "btn7", "dot", "sign", "ok"}));
        tapKeys(window, "-.");
        // A second mark is impossible, and "-." is not a number yet, so both dot and ok are off
        // until a digit follows.
        QCOMPARE(enabledKeys(window), QStringList({"btn0", "btn7", "sign", "remove"}));
        // The sign and the mark count towards the four characters: "-.25" is full and the 7 is
        // refused.
        tapKeys(window, "257");
        QCOMPARE(window.text("txtNumber"), "-.25");
        QCOMPARE(enabledKeys(window), QStringList({"sign", "remove", "ok"}));
        // The sign key takes the minus away, leaving ".25", and the 0 fills the fourth place. Now
        // the sign is off too, since "-.250" would need five characters.
        tapKeys(window, "-0");
        QCOMPARE(enabledKeys(window), QStringList({"remove", "ok"}));
        window.tap("ok");
        QCOMPARE(field->number(), 0.25);
        QCOMPARE(field->text(), "0.25");
    }

    void aWholeNumberRefusesADecimalMarkInSightAndFitsItsType()
    {
        TestWindow window;
        // The limit of 20 characters is far beyond what an int holds, so the range of the type has
        // to stop the typing further down.
        auto* field = show<IntegerInput>(window, "IntegerInput", "number: 12; maxChars: 20");
        window.tap(field);
        QCOMPARE(enabledKeys(window), QStringList({"btn0", "btn7", "remove", "ok"}));
        QVERIFY(!window.find("wholeNumbers"));

        // As from a keyboard whose decimal mark is a comma: the mark stays in sight, and 12,5 is not 125.
        window.type(",5\n");
        QCOMPARE(window.text("txtNumber"), "12.5");
        QVERIFY(window.find("wholeNumbers"));
        QCOMPARE(window.text("wholeNumbers"), qtTrId("numericpicker.wholenumbers"));
        // OK is off while the mark is in the entry, so the Enter typed after the 5 confirmed
        // nothing and the field still holds 12.
        QCOMPARE(enabledKeys(window), QStringList({"btn0", "btn7", "remove"}));
        window.type(".");
        QCOMPARE(window.text("txtNumber"), "12.5");
        QCOMPARE(field->number(), 12);

        // Two steps take away the 5 and then the mark, which leaves 12 and hides the hint.
        window.press(Qt::Key_Backspace);
        window.press(Qt::Key_Backspace);
        QVERIFY(!window.find("wholeNumbers"));
        window.type("-9999999999\n");
        // The minus is refused because negatives are not allowed. The nines are added to 12 until
        // there are nine digits, 12 and seven nines; every number of nine digits fits an int.
        QCOMPARE(field->number(), 129'999'999);
    }

    void aNumberIsToldAsEnteredOnlyAfterOk()
    {
        TestWindow window;
        auto* field = show<NumberInput>(window, "NumberInput");
        // Not a number means that nothing was entered, which keeps an untouched field apart from a
        // zero.
        QVERIFY(qIsNaN(field->number()));
        field->setNumber(2.5);
        QStringList heard;
        connect(field, &NumberInput::numberChanged, this, [&] { heard << "number"; });
        connect(field, &NumberInput::numberKeyPadChanged, this, [&] { heard << "pad"; });

        window.tap(field);
        tapKeys(window, "1");
        // Unlike the date picker, the keypad stays open when the tap lands outside it, so a slip
        // does not lose the entry.
        window.tapAt({2, 2});
        QCOMPARE(window.text("txtNumber"), "2.51");
        window.tap("cancel");
        QCOMPARE(field->number(), 2.5);
        QVERIFY(heard.isEmpty());

        // Confirming an empty entry gives the number 0 but an empty text, and both signals are
        // raised, numberChanged first.
        pickNumber(window, "field", "");
        QCOMPARE(field->number(), 0);
        QCOMPARE(field->text(), "");
        QCOMPARE(heard, QStringList({"number", "pad"}));

        window.tap(field);
        // The 6 replaces the leading 0, the comma becomes a point and the x is ignored. That makes
        // 6.89, and the backspace leaves 6.8.
        window.type("06,x89");
        window.press(Qt::Key_Backspace);
        window.type("\n");
        QCOMPARE(field->text(), "6.8");
    }

    void aSearchIgnoresCaseAndAccents()
    {
        TestWindow window;
        auto* field = show<ListInput>(window, "ListInput", FOODS);
        const QSignalSpy picks(field, &ListInput::itemChanged);
        QCOMPARE(field->text(), " ");
        window.tap(field);
        window.tapText("Arroz");
        // "ACU" is found in both names once case and accents are dropped: acucar and maracuja.
        // Arroz, chosen just before, is now hidden.
        window.enter("search", "ACU");
        QCOMPARE(rowLabels(window), QStringList({"Açúcar", "Maracujá"}));
        QVERIFY2(!window.item("ok")->isEnabled(), "what is hidden cannot be confirmed");
        window.tapText("Maracujá");
        window.tap("ok");
        QCOMPARE(field->text(), "Maracujá");
        // Only the confirmed choice counts; the earlier taps on rows reported nothing.
        QCOMPARE(picks.size(), 1);

        window.tap(field);
        // Blanks around a bar hold no word to look for, so all four rows stay, and the last one,
        // Maracujá, is marked as the current choice.
        window.enter("search", " | ");
        QCOMPARE(rowLabels(window).size(), 4);
        QVERIFY(window.findAll("row").last()->property("highlighted").toBool());
        window.tapText("Arroz");
        window.tap("cancel");
        QCOMPARE(field->selectedItem().toMap()["name"], "Maracujá");
        QCOMPARE(picks.size(), 1);
    }

    void aSearchThatCannotBeMadeSaysWhy()
    {
        TestWindow window;
        // The entries are plain strings without a field "name", so the search cannot compare
        // anything and the list says so instead of just looking empty.
        window.tap(show<ListInput>(window, "ListInput", "dataProvider: ['a']; fieldToFilter: 'name'"));
        window.enter("search", "a");
        QCOMPARE(window.text("empty"), "Field name not founded!");

        ListPicker* picker = window.waitForPopup<ListPicker>();
        picker->setProperty("fieldToFilter", "");
        // A new expression makes the picker search again, now with the filter field blank, which
        // gives the other message.
        picker->setFilterExpression("b");
        QCOMPARE(window.text("empty"), "Missing filter field!");
    }

    void valuesAreBoundAndDrawnByARenderer()
    {
        Record record;
        TestWindow window;
        window.application().engine()->rootContext()->setContextProperty("record", &record);
        auto* field = show<ListInput>(window, "ListInput", R"(
            dataProvider: record.dishes; labelField: "name"; selectedItem: record.dish
            itemRenderer: Button { text: "Some " + modelData.name }
            onItemChanged: record.dish = selectedItem)");
        window.tap(field);
        // "Fish" is second of the three dishes, so index 1 shows that the bound value was found
        // among the rows when the picker opened.
        QCOMPARE(window.waitForPopup<ListPicker>()->property("selectedIndex"), 1);
        window.tapText("Some Fruit");
        window.tap("ok");
        // The pick comes back through onItemChanged and setDish(), which completes the round trip
        // into C++.
        QCOMPARE(record.dishName, "Fruit");
    }

    void aLongListOpensAtItsSelection()
    {
        QStringList names;
        for (int number = 0; number < 5000; ++number)
            names << QString("Device %1").arg(number);
        // Declared before the window so that it outlives the list that shows it.
        QStringListModel model(names);
        TestWindow window;
        auto* field = show<ListInput>(window, "ListInput");
        // With no entries there is nothing to choose, so the tap opens no picker.
        window.tap(field);
        QVERIFY(!window.hasPopup());

        field->setProperty("dataProvider", QVariant::fromValue(&model));
        pickEntry(window, "field", "Device 4000");
        QCOMPARE(field->selectedItem(), "Device 4000");
        // No labelField is set, so the pick changes selectedItem while the text stays the single
        // space that an undecided field shows.
        QCOMPARE(field->text(), " ");

        window.tap(field);
        window.settle();
        const QRectF row = TestWindow::rectOf(window.findText("Device 4000"));
        // The list has to open scrolled to its selection, with row 4000 wholly in sight.
        QVERIFY(TestWindow::rectOf(window.item("list")).contains(row));
        // Only rows near the visible part may exist as items; building all 5000 would make opening
        // slow.
        QVERIFY(window.findAll("row").size() < 40);
        // Removing the chosen entry while the picker is open leaves nothing to confirm.
        model.removeRows(4000, 1);
        QVERIFY(!window.item("ok")->isEnabled());
    }

    void aColourComesFromThePalette()
    {
        TestWindow window;
        auto* field = show<ColorListInput>(window, "ColorListInput", "color: 0x123456");
        const QSignalSpy changes(field, &ColorListInput::propertyChange);
        window.tap(field);
        // The starting colour is not in the palette, so no entry is selected and OK waits for a
        // choice.
        QVERIFY(!window.item("ok")->isEnabled());
        window.tap("#009933");
        window.tap("cancel");
        QCOMPARE(field->color(), 0x123456);

        for (const int color : {0x0066CC, 0x009933, 0xFF6600, 0xCC0033, 0xCC0033}) {
            pickColor(window, "field", color);
            // Reads the pixel actually drawn, so a field that stores the colour without repainting
            // fails.
            QCOMPARE(window.grab().pixelColor(TestWindow::centerOf(field)), QColor::fromRgb(color));
        }
        // Five picks but four changes, because the last one repeats 0xCC0033. The signal carries
        // the new colour first and the old one second.
        QCOMPARE(changes.size(), 4);
        QCOMPARE(changes.last(), QVariantList({0xCC0033, 0xFF6600}));
    }

    void nothingIsCutOffOrOutOfReach_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("120 upright") << 120 << false;
        QTest::newRow("160 sideways") << 160 << true;
        QTest::newRow("480 upright") << 480 << false;
    }

    void nothingIsCutOffOrOutOfReach()
    {
        QFETCH(int, dpi);
        QFETCH(bool, landscape);
        TestWindow window({.dpi = dpi, .landscape = landscape, .points = {320, 480}});
        // Long values on purpose, to fill the fields. Months in a JavaScript Date count from 0, so
        // 11 is December. All five fields share one name so that findAll() returns them together.
        window.load(QString(R"(Column {
            DateInput { objectName: "field"; date: new Date(2028, 11, 28) }
            TimeInput { objectName: "field"; use12HTimeSet: true; showSeconds: true; time: new Date(0) }
            NumberInput { objectName: "field"; number: -88888.88; allowNegative: true; title: "Glucose" }
            ColorListInput { objectName: "field" }
            ListInput { objectName: "field"; %1 }
        })")
                        .arg(FOODS));

        for (QQuickItem* field : window.findAll("field")) {
            const QQuickItem* face = field->childItems().first();
            // The text's own width plus its left padding must fit in the face, or its end would be
            // cut off.
            QVERIFY(face->property("contentWidth").toReal() + face->property("leftPadding").toReal()
                    <= face->width());
            window.tap(field);
            QVERIFY(window.hasPopup());
            const QRectF card = TestWindow::rectOf(PopUp::top());
            QVERIFY(QRectF(QPointF(), window.window()->size()).contains(card));
            // Names from all the pickers are tried on each one. A picker has only some of them, so
            // those not found are skipped.
            for (const char* name : {"ok", "cancel", "btn1", "remove", "day", "year", "#607d8b"}) {
                if (const QQuickItem* control = window.find(name))
                    QVERIFY2(card.contains(TestWindow::rectOf(control))
                                 && control->height() >= 48.0 * dpi / 160,
                             name);
            }
            // The popup has to go before the next round, or it would lie over the next field and
            // take its tap.
            window.tap("cancel");
        }
    }
};

QTEST_MAIN(PickersTest)
#include "PickersTest.moc"

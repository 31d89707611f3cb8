/*
 * Loads small QML scenes into a test window and checks the controls' geometry, selection and
 * signals after simulated mouse and touch input, along with the size and device helpers they rest
 * on. Layout tests compare rectangles rather than fixed positions, and some run once per density
 * through data rows. Where a test needs its own ApplicationWindow, it prepares the environment
 * first, shows the window and then wraps it in a TestWindow. Input steps build on each other
 * within a test, so their order matters.
 */
#include "app/model/Glucose.h"
#include "framework/datamanager/model/EntityList.h"
#include "mobileframework/components/Image.h"
#include "mobileframework/displayobject/Reflection.h"
#include "mobileframework/os/DetectSystem.h"
#include "mobileframework/os/ScreenSize.h"
#include "support/TestWindow.h"

#include <QBuffer>
#include <QTest>

using namespace mobileframework;
using platform::DeviceProfile;
using testsupport::TestDevice;
using testsupport::TestWindow;

namespace {

// Shared by the data functions of the layout tests: one row per density, tagged with its number,
// so a failure names the density it occurred at.
void addDensities()
{
    QTest::addColumn<int>("dpi");
    for (int dpi : {120, 160, 480})
        QTest::addRow("%d", dpi) << dpi;
}

QRectF rectOf(TestWindow& window, const QString& name)
{
    return TestWindow::rectOf(window.item(name));
}

/// 100 by 100 pixels: blue above, green below.
QByteArray twoColourPng()
{
    QImage image(100, 100, QImage::Format_RGB32);
    // Rows 0 to 49 are blue and 50 to 99 green, written as opaque 32-bit pixels straight into each
    // scan line. The mirror test relies on this border.
    for (int y = 0; y < 100; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), 100, y < 50 ? 0xFF0000FF : 0xFF00FF00);
    QBuffer file;
    // The buffer needs no open call, because the image writer opens a closed device for writing.
    image.save(&file, "PNG");
    return file.data();
}

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    // Sizes scale by dpi / 160 and lose their fraction towards zero: at 120, 37 * 0.75 = 27.75
    // becomes 27 and -7.5 becomes -7. A density outside the listed classes, here 213, is treated
    // like 480, so 37 becomes 111.
    void sizesAndPicturesFollowTheDensityClass_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QList<int>>("sizes"); // Of 37, -10, a field of 135, a picture of 24.
        QTest::newRow("120") << 120 << QList{27, -7, 101, 18};
        QTest::newRow("160") << 160 << QList{37, -10, 135, 24};
        QTest::newRow("240") << 240 << QList{55, -15, 202, 36};
        QTest::newRow("320") << 320 << QList{74, -20, 270, 48};
        QTest::newRow("480") << 480 << QList{111, -30, 405, 72};
        QTest::newRow("any other") << 213 << QList{111, -30, 405, 72};
    }

    void sizesAndPicturesFollowTheDensityClass()
    {
        QFETCH(int, dpi);
        // The device reports 320 while the window is given the row's dpi. Sizes must follow the
        // window's number: at 213 they come out as 111, not as the 74 that 320 would give.
        TestDevice device({.dpi = 320});
        TestWindow::prepare();
        ApplicationWindow application(dpi);
        application.show();
        TestWindow window(application);
        window.load(R"(ColumnLayout {
            width: view.width
            TextInput { objectName: "narrow"; widthLowRes: 135 }
            TextInput { objectName: "full" }
            Picture { objectName: "picture"; name: "add" }
        })");
        // The cast cuts off any fraction of a width, as the expected numbers do.
        QTEST(QList({ScreenSize::toSizeFromLowerDensity(37), ScreenSize::toSizeFromLowerDensity(-10),
                     int(window.item("narrow")->width()), int(window.item("picture")->width())}),
              "sizes");
        // A field without a width of its own fills the column.
        QCOMPARE(window.item("full")->width(), window.window()->width());
    }

    void aTabletHasASideOfFiveInches()
    {
        TestWindow window;
        // One pixel short of 800 is no tablet, and the second size shows that either side may be
        // the long one. 800 over five inches is 160 to the inch.
        window.resize({320, 799});
        QVERIFY(!ScreenSize::isTablet());
        window.resize({800, 320});
        QVERIFY(ScreenSize::isTablet());
    }

    void anIPhone5IsKnownByItsExactScreen()
    {
        // Each call sets up its own device, which lasts until the lambda returns, so no profile
        // leaks into the next check.
        const auto isIPhone5 = [](DeviceProfile::System system, QSize points, bool landscape = false) {
            const TestDevice device({.system = system, .dpi = 320, .landscape = landscape, .points = points});
            return DetectSystem::isIPhone5OrHigher();
        };
        using enum DeviceProfile::System;
        // Despite the name of the method, a larger screen such as 375 by 667 does not count; the
        // size must match, in either orientation, and the system must be iOS.
        QVERIFY(isIPhone5(Ios, {320, 568}) && isIPhone5(Ios, {320, 568}, true));
        QVERIFY(!isIPhone5(Ios, {320, 480}) && !isIPhone5(Ios, {375, 667})
                && !isIPhone5(Android, {320, 568}));
    }

    void aDynamicGroupFollowsTheWindow()
    {
        TestWindow window;
        window.load(R"(DynamicGroup {
            objectName: "group"; anchors.fill: parent; paddingTop: 30; horizontalAlign: "right"
            Button { objectName: "a" } Button { objectName: "b" }
        })");
        // A window wider than high puts the children side by side, and a square one counts as not
        // wide.
        for (const auto& [size, wide] :
             {std::pair{QSize(800, 600), true}, {{600, 800}, false}, {{700, 700}, false}}) {
            window.resize(size);
            for (bool anti : {false, true}) {
                window.item("group")->setProperty("antiDirection", anti);
                // Equal tops mean a row. antiDirection swaps the two layouts, so a row is expected
                // when exactly one of wide and anti holds.
                QCOMPARE(rectOf(window, "a").top() == rectOf(window, "b").top(), wide != anti);
                QCOMPARE(rectOf(window, "a").top(), rectOf(window, "group").top() + 30);
                // The last child ends at the window's right edge in both layouts, which shows the
                // alignment to the right.
                QCOMPARE(rectOf(window, "b").right(), size.width());
            }
        }
    }

    void aDynamicGroupSharesItsRoomAmongChildrenThatFill()
    {
        TestWindow window({.landscape = true});
        window.load(R"(DynamicGroup {
            objectName: "group"; anchors { fill: parent; margins: 16 }
            List { objectName: "a" } ColumnLayout { objectName: "b"; List {} List {} }
        })");
        for (bool wide : {true, false, true}) {
            // In a row there is a gap between the two; in a column both span the width, so the
            // comparison turns false.
            QCOMPARE(rectOf(window, "a").right() < rectOf(window, "b").left(), wide);
            // The united rectangle equals the group's, so the children leave no room unused and
            // stay inside the margins.
            QCOMPARE(rectOf(window, "a") | rectOf(window, "b"), rectOf(window, "group"));
            // The window starts in landscape, and each turn prepares the layout that the next
            // round expects.
            window.turn();
        }
    }

    void nothingInAFormOverlaps_data() { addDensities(); }
    void nothingInAFormOverlaps()
    {
        QFETCH(int, dpi);
        TestWindow window({.dpi = dpi});
        window.load(R"(Card { width: view.width; Form {
            objectName: "form"
            FormItem { TextInput { objectName: "first" } }
            FormItem { label: "Notes"; TextArea { objectName: "second" } }
        } })");
        // The padding is negative, so the checks below also make sure that it does not pull a
        // field out of the form.
        QCOMPARE(window.property("form", "paddingTop"), dpi == 120 ? -10 : -5);
        QVERIFY(rectOf(window, "form").contains(rectOf(window, "first") | rectOf(window, "second")));
        QVERIFY(rectOf(window, "first").bottom() < TestWindow::rectOf(window.findText("Notes")).top());
        // Line break, accent and tag must come back as typed, not read as markup.
        window.enter("second", "Olá\n<b>");
        QCOMPARE(window.text("second"), "Olá\n<b>");
    }

    void controlsReportTaps()
    {
        TestWindow window;
        View* view = window.load(R"(property string log
            footer: PersistanceButton { objectName: "bar"; onSave: view.log += "save "; onCancel: view.log += "cancel " }
            ColumnLayout {
                width: view.width
                ToggleSwitch { objectName: "switch"; onChange: view.log += selected + " " }
                CheckBox { objectName: "box"; onChange: view.log += selected + " " }
                RadioButton { objectName: "one"; selected: true }
                RadioButton { objectName: "two" }
                TextInput { objectName: "field"; readOnly: true; onClicked: view.log += "field " }
                HSlider { objectName: "slider"; onChangeStart: view.log += "start "; onChangeEnd: view.log += value }
            })");
        // A tap in the corner of the bar, beside its buttons, must add nothing to the log.
        window.tapAt(rectOf(window, "bar").topLeft().toPoint() + QPoint(3, 3));
        // The second tap turns the switch off again, but a second tap on the radio button leaves
        // it selected. The field is read-only and still reports its click.
        for (const char* name : {"save", "cancel", "switch", "switch", "box", "two", "two", "field"})
            window.tap(name);
        window.drag(window.item("slider"), {170, 0});
        // The slider adds "start " once and then its final value, 10, with no space after it.
        QCOMPARE(view->property("log"), "save cancel true false true field start 10");
        QVERIFY(window.property("two", "selected").toBool() && !window.property("one", "selected").toBool());
    }

    void aSpinnerTurnsByDragsAndTaps()
    {
        TestWindow window;
        window.load(R"(SpinnerListContainer {
            width: view.width
            SpinnerList { objectName: "hours"; model: 24; selectedIndex: 1 }
            SpinnerList { objectName: "half"; model: ["AM", "PM"] }
        })");
        // Rows are 48 pixels high, so this drag is two rows and 10 pixels. Two back from 1 passes
        // 0 and ends at 23, and the surplus 10 pixels are dropped when the wheel settles on a row.
        window.drag(window.item("hours"), {0, 2 * 48 + 10});
        QCOMPARE(window.texts(window.item("hours")), QStringList({"21", "22", "23", "0", "1"}));
        window.tapText("0");
        QCOMPARE(window.property("hours", "selectedIndex"), 0);
        // An offset of zero means the wheel rests exactly on the tapped row.
        QCOMPARE(window.property("hours", "offset"), 0.0);
        // With two rows the wheel does not wrap: 110 pixels are more than two rows, which would
        // lead back to 0 if it did.
        window.drag(window.item("half"), {0, -110});
        QCOMPARE(window.property("half", "selectedIndex"), 1);
    }

    void aFingerScrollsTurnsAndTaps()
    {
        TestWindow window;
        window.load(R"(Scroller {
            objectName: "scroller"; anchors.fill: parent
            Item { implicitHeight: 400 }
            SpinnerList { objectName: "hours"; model: 3 }
            Item { implicitHeight: 100 }
            CheckBox { objectName: "box" }
        })");
        // The caller owns the device that createTouchDevice returns, hence the unique_ptr.
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        // Plays one finger stroke upwards by the given pixels in twelve equal moves, settling
        // after each so that the controls see a path rather than a jump. Each touch event is sent
        // when its temporary sequence is destroyed at the end of the statement. It returns only
        // once the scroller rests; otherwise the next stroke could land on moving content.
        const auto stroke = [&](QPoint from, int up) {
            QTest::touchEvent(window.window(), screen.get()).press(0, from);
            for (int step = 1; step <= 12; ++step) {
                QTest::touchEvent(window.window(), screen.get()).move(0, from - QPoint(0, up * step / 12));
                window.settle();
            }
            QTest::touchEvent(window.window(), screen.get()).release(0, from - QPoint(0, up));
            window.waitFor([&] { return !window.property("scroller", "moving").toBool(); }, "rest");
        };
        // A wheel that does not wrap ends on its last row, however hard it is flung.
        stroke(TestWindow::centerOf(window.item("hours")), 144);
        QCOMPARE(window.property("hours", "selectedIndex"), 2);
        // The wheel kept the stroke to itself: the scroller around it has not moved.
        QCOMPARE(window.property("scroller", "contentY"), 0.0);
        stroke({180, 400}, 300);
        // A stroke of zero pixels is a tap. The centre is taken here, after the scroll, because
        // the box has moved.
        stroke(TestWindow::centerOf(window.item("box")), 0);
        QCOMPARE(window.property("box", "selected"), true);
    }

    void anHtmlLabelIgnoresNull()
    {
        TestWindow window;
        window.load(R"(HTMLLabel { objectName: "label"; htmlText: "<b>left</b>" })");
        // A QVariant holding nullptr reaches the property as null; the label must keep its former
        // text.
        window.item("label")->setProperty("htmlText", QVariant::fromValue(nullptr));
        QCOMPARE(window.text("label"), "<b>left</b>");
    }

    void aListBuildsOnlyTheRowsInSightAndSelectsByTap()
    {
        TestWindow window;
        framework::EntityList readings;
        for (int value = 0; value < 10000; ++value) {
            const auto reading = std::make_shared<app::Glucose>();
            // Value and index are equal, so the text "12" identifies row 12 when it is tapped.
            reading->setValue(value);
            readings.addEntity(reading);
        }
        View* view = window.load(R"(property string tapped
            List {
                id: list; objectName: "list"; anchors.fill: parent
                delegate: IconItemRenderer {
                    required property var entity
                    label: entity.value
                    onClicked: view.tapped = label + " at " + list.selectedIndex
                }
            })");
        QVERIFY(window.find("lblEmpty"));
        window.item("list")->setProperty("model", QVariant::fromValue(&readings));
        window.drag(window.item("list"), {0, -250});
        // A drag scrolls without selecting the row it started on.
        QCOMPARE(window.property("list", "selectedIndex"), -1);
        // The bound is far below the 10000 entities, so rows are built for the visible part and
        // not for the whole model.
        QVERIFY(window.findAll("row").size() < 30);
        window.tapText("12");
        // The index read in the click handler is already the new one, so selection comes before
        // the signal.
        QCOMPARE(view->property("tapped"), "12 at 12");

        // The mark must not pass to the row that takes the place.
        readings.deleteEntityAt(12);
        QCOMPARE(window.property("list", "selectedIndex"), -1);
        // Emptying the model brings back the label that was shown before there was one.
        readings.setSource({});
        QVERIFY(window.item("lblEmpty"));
    }

    void anIconRowKeepsItsPartsApart_data() { addDensities(); }
    void anIconRowKeepsItsPartsApart()
    {
        QFETCH(int, dpi);
        TestWindow window({.dpi = dpi});
        // The text of 100 characters is far wider than the row, so it must be cut or wrapped
        // before it reaches the amount.
        window.load(R"(List { anchors.fill: parent; model: 1; delegate: IconItemRenderer {
            label: "Long ".repeat(20); message: label; useAmount: true; amountText: "1234.5 mg/dl"
        } })");
        const QRectF amount = rectOf(window, "amount");
        const QRectF decorator = rectOf(window, "decorator");
        const QRectF texts = rectOf(window, "label") | rectOf(window, "message");
        QVERIFY(!decorator.isEmpty());
        // The distances 7 and 9 are the same at each density tested.
        QCOMPARE(amount.right(), decorator.right() + 7);
        QCOMPARE(amount.bottom(), rectOf(window, "row").bottom() - 9);
        QVERIFY(decorator.bottom() <= amount.top() && texts.right() < amount.left());
        QVERIFY(rectOf(window, "row").contains(amount | decorator | texts));

        window.item("row")->setProperty("amountText", "");
        QVERIFY(!window.find("amount"));
        // Without an amount the decorator moves to the middle of the row; half a pixel is allowed
        // for heights that do not halve evenly.
        QVERIFY(qAbs(rectOf(window, "decorator").center().y() - rectOf(window, "row").center().y()) <= 0.5);
    }

    void aRowTakesItsMessageAgainOnlyForAnotherText()
    {
        TestWindow window;
        // Each call of messageFunction counts up, so a changed text reveals that it was asked
        // again.
        window.load(
            R"(IconItemRenderer { index: 0; width: 300; item: ({asked: 0}); messageFunction: it => "v" + ++it.asked })");
        const QString first = window.text("message");
        // Setting the text that is already shown must not trigger another call.
        window.item("row")->setProperty("messageData", first);
        QCOMPARE(window.text("message"), first);
        window.item("row")->setProperty("messageData", "other");
        QVERIFY(window.text("message") != first && window.text("message") != "other");
    }

    void aLoadedImageIsMirroredAndFades()
    {
        TestWindow window;
        window.load(R"(Image { id: image; objectName: "image" }
            Reflection { objectName: "mirror"; target: image; width: 100; height: 50 })");
        auto* image = qobject_cast<Image*>(window.item("image"));
        auto* mirror = qobject_cast<Reflection*>(window.item("mirror"));
        image->loadBase64String(twoColourPng().toBase64());
        // Data that cannot be read as a picture leaves the loaded one in place.
        image->loadByteArray("no picture");
        QCOMPARE(image->size(), QSizeF(100, 100));

        mirror->drawReflection();
        const auto pixel = [&](int y) { return mirror->bitmap().pixelColor(50, y); };
        // Opacity falls evenly from 0.3 at the top to nothing at row 50: row 25 has half, 0.15,
        // and row 49 has 0.006, within the tolerance of 0.015.
        for (const auto& [y, opacity] : {std::pair{0, 0.3}, {25, 0.15}, {49, 0.0}})
            QVERIFY(qAbs(pixel(y).alphaF() - opacity) < 0.015);
        // The mirror starts with the picture's bottom row, so row 30 shows source row 69, which is
        // green.
        QCOMPARE(pixel(30).green(), 255);

        mirror->setProperty("scale", 0.5);
        mirror->drawReflection();
        // At half scale two source rows share one, so row 30 comes from about source row 39, in
        // the blue half.
        QCOMPARE(pixel(30).blue(), 255);
    }

    void pictureButtonsMirrorAndTurn()
    {
        TestDevice device;
        TestWindow::prepare();
        // Animation is switched on before the window exists, since the turn of the button is
        // awaited below. The wait after loading lets the opening slide finish before anything is
        // measured.
        ApplicationWindow::setAnimated(true);
        ApplicationWindow application;
        application.show();
        TestWindow window(application);
        window.load(R"(
            ButtonReflection { objectName: "home"; image: "error" }
            Button3D { objectName: "flag"; y: 200; image: "add"; imageLowRes: "ok" })");
        window.waitFor([&] { return !window.navigator()->isInTransition(); }, "the slide");

        const auto* mirror = qobject_cast<Reflection*>(window.item("reflection"));
        // A copy of the bitmap, so it stays as it was while the mirror redraws and can serve as
        // the comparison.
        const QImage before = mirror->bitmap();
        QVERIFY(before.pixelColor(before.width() / 2, 1).alpha() > 0);
        window.item("home")->setProperty("image", "executing");
        // Nothing here calls drawReflection: the button must renew its mirror after the change of
        // image.
        window.waitFor([&] { return mirror->bitmap() != before; }, "a new reflection");

        // On this device the low-resolution name wins over the plain one.
        QCOMPARE(window.property("flag/img", "name"), "ok");
        window.tap("flag");
        window.waitFor([&] { return window.property("flag", "angle") == 360; }, "a whole turn");
    }
};

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"

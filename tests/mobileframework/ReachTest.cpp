/*
 * Tests the checks that look through a shown scene for controls that are hard to hit or have no
 * name, and for texts that cannot be read in full. Each data row gives a piece of QML and the
 * exact messages expected for it; the test loads it into a TestWindow and compares the whole list.
 * Rows with an empty list matter as much as the others, since they keep the checks from reporting
 * what is fine.
 */
#include "support/Reach.h"
#include "support/TestWindow.h"

#include <QAccessible>
#include <QTest>

using testsupport::TestWindow;

class ReachTest : public QObject {
    Q_OBJECT
private slots:
    // Qt leaves accessibility off until something asks for it. It has to be on before the windows
    // are built, so that items can give their accessible names.
    void initTestCase() { QAccessible::setActive(true); }

    // What the screenshot scenes hold every shown control to.
    void controlsOutOfReachAreNamed_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QStringList>("faults");
        // The width of 88 is enough; the height of 40 alone is below 48. The message carries the
        // object name, the type and the size, so that the control can be found.
        QTest::newRow("a low button") << R"(Button { objectName: "go"; text: "Go"; height: Theme.dp(40) })"
                                      << QStringList{R"("go" (Button, 88x40) is less than 48 pixels across)"};
        // 60 by 60 is large enough, so the missing name is the only fault. The type in the message
        // is the C++ class behind MouseArea.
        QTest::newRow("a nameless tap area")
            << R"(MouseArea { objectName: "area"; width: 60; height: 60; onClicked: {} })"
            << QStringList{R"("area" (QQuickMouseArea, 60x60) has no accessible name)"};
        // Without a click handler the area is nothing a user would aim for, so neither its size
        // nor its missing name counts.
        QTest::newRow("a small area that only blocks taps")
            << "MouseArea { width: 10; height: 10 }" << QStringList{};
        QTest::newRow("an area that takes no taps")
            << "MouseArea { width: 10; height: 10; enabled: false; onClicked: {} }" << QStringList{};
        QTest::newRow("a disabled button")
            << R"(Button { text: "Go"; height: 10; enabled: false })" << QStringList{};
        // The caption of the form item serves as the name of the field inside it; the same kind of
        // field without a form, in the next row, is reported.
        QTest::newRow("a field named by its caption")
            << R"(Form { width: 300; FormItem { label: "Glucose"; TextInput { objectName: "value" } } })"
            << QStringList{};
        QTest::newRow("a field without a name")
            << R"(Column { TextInput { objectName: "value" } })"
            << QStringList{R"("value" (TextInput, 160x48) has no accessible name)"};
        QTest::newRow("a picker's field, named by its caption")
            << R"(Form { width: 300; FormItem { label: "Time"; TimeInput {} } })" << QStringList{};
        // Tabs may be as low as the bar that holds them and are not held to the 48 pixels.
        QTest::newRow("tabs, as low as their bar") << R"(TabbedViewNavigator {
                   anchors.fill: parent
                   ViewNavigator { label: "Reading" }
                   ViewNavigator { label: "Notes" }
               })" << QStringList{};
    }

    void controlsOutOfReachAreNamed()
    {
        QFETCH(QString, qml);
        QFETCH(QStringList, faults);
        TestWindow window;
        window.load(qml);
        // Starts at the root of the window, so controls that the view brings along are checked
        // too, and any fault beyond the expected ones fails the row.
        QCOMPARE(testsupport::shortfallsOfReach(window.window()->contentItem()), faults);
    }

    void textsThatCannotBeReadAreNamed_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("a text that fits") << R"(Label { text: "Glucose" })" << QStringList{};
        QTest::newRow("an elided text")
            << R"(Label { text: "Carbohydrates"; width: 30; wrapMode: Text.NoWrap; elide: Text.ElideRight })"
            << QStringList{R"("Carbohydrates" (Label) is elided)"};
        // Wrapping between words is fine. Here "carbohydrates" alone is wider than 50, so it is
        // split inside the word, and the message names that word.
        QTest::newRow("a word broken across lines")
            << R"(Label { text: "Total carbohydrates"; width: 50 })"
            << QStringList{R"("Total carbohydrates" (Label) breaks "carbohydrates")"};
        QTest::newRow("a text cut by its box")
            << R"(Item { width: 30; height: 40; clip: true; Label { text: "Carbohydrates" } })"
            << QStringList{R"("Carbohydrates" (Label) is cut off)"};
        // Only 20 pixels are left before the edge of the window, so the window cuts the text just
        // as a clipping box does.
        QTest::newRow("a text past the window") << R"(Label { x: parent.width - 20; text: "Carbohydrates" })"
                                                << QStringList{R"("Carbohydrates" (Label) is cut off)"};
        // The label starts at 20 in a view 30 high, so its lower part is hidden. The user can
        // scroll to it, which makes this no fault, unlike the fixed box above.
        QTest::newRow("a text scrolled half out of a list") << R"(Flickable {
                   width: 100; height: 30; clip: true; contentHeight: 100
                   Label { y: 20; text: "Apple" }
               })" << QStringList{};
        QTest::newRow("a value wider than its field")
            << R"(TextInput { objectName: "value"; text: "123456789012345678901234567890" })"
            << QStringList{R"("123456789012345678901234567890" (TextInput) is wider than its field)"};
        // The message quotes what the face still shows, "Bre…", and not the full text that was
        // set.
        QTest::newRow("a list field too narrow for its choice")
            << R"(ListInput { widthLowRes: 90; text: "Breakfast and lunch" })"
            << QStringList{R"("Bre…" (ValueFieldFace) is elided)"};
        // Nothing of the choice is left to show, so the quoted text is empty. The fault must still
        // be reported and not skipped as a field without text.
        QTest::newRow("a list field too narrow to show any of its choice")
            << R"(ListInput { widthLowRes: 50; text: "Breakfast" })"
            << QStringList{R"("" (ValueFieldFace) is elided)"};
        // The second label starts 10 pixels in, well within the first. The pair is reported once,
        // not once from each side.
        QTest::newRow("texts on one another")
            << R"(Item { Label { text: "Apple" } Label { x: 10; text: "Pear" } })"
            << QStringList{R"("Apple" (Label) overlaps "Pear" (Label))"};
    }

    void textsThatCannotBeReadAreNamed()
    {
        QFETCH(QString, qml);
        QFETCH(QStringList, faults);
        TestWindow window;
        window.load(qml);
        QCOMPARE(testsupport::shortfallsOfText(window.window()->contentItem()), faults);
    }
};

QTEST_MAIN(ReachTest)
#include "ReachTest.moc"

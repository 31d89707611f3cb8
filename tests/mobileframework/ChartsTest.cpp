/*
 * Drives line and pie charts in a test window and compares what a user would meet: axis ranges
 * after drags, data tips after taps, label rectangles and pixel colours. Tests build a chart with
 * showLine or showPie, act on it through TestWindow, then read it back with helpers such as
 * rangeOf and windowPoint. A chart keeps its state between the steps of a test, so expected
 * numbers depend on the order of the drags.
 */
#include "mobileframework/components/charts/LineChart.h"
#include "mobileframework/components/charts/PieChart.h"
#include "support/Speech.h"
#include "support/TestWindow.h"

#include <QTest>

using namespace mobileframework;
using testsupport::TestWindow;
using Range = std::pair<double, double>;

namespace {

/// A chart 200 pixels wide, with room on both sides to drag into.
LineChart* showLine(TestWindow& window, int count, const QString& body)
{
    // Values repeat every seven items in steps of 20.5, so index 6 gives 100 + 6 * 20.5 = 223 and
    // index 7 is back at 100. One arg call fills both places together, so a percent sequence
    // inside the body is left alone.
    window.load(QString(R"(LineChart {
        objectName: "chart"; x: 80; width: 200; height: 300
        dataProvider: Array.from({length: %1}, (_, index) => ({value: 100 + index % 7 * 20.5}))
        %2
    })")
                    .arg(QString::number(count), body));
    return qobject_cast<LineChart*>(window.item("chart"));
}

PieChart* showPie(TestWindow& window, const QString& values)
{
    // Names come from a list of three, so a fourth value would have none. The tip mixes an entity
    // with tags so that its raw text differs from its spoken text.
    window.load(QString(R"(Column {
        PieChart {
            id: pie; objectName: "chart"; width: 328; nameField: "name"
            dataProvider: [%1].map((value, index) => ({value: value, name: ["Above", "Below", "Inside"][index]}))
            labelFunction: item => item.value + " %"
            dataTipFunction: item => "&lt; <b>" + item.name + "</b><br>tip"
        }
        Legend { dataProvider: pie; font.pixelSize: 14; font.bold: true }
    })")
                    .arg(values));
    return qobject_cast<PieChart*>(window.item("chart"));
}

// Needs a chart with a LinearAxis, since the axis found is used without a check. Rounding to three
// decimals lets a bound reached by pixel arithmetic, say 12.4999999, compare equal to 12.5.
Range rangeOf(const LineChart* chart)
{
    const auto* axis = chart->findChild<LinearAxis*>();
    const auto rounded = [](double bound) { return qRound(bound * 1000) / 1000.0; };
    return {rounded(axis->minimum()), rounded(axis->maximum())};
}

void dragBy(TestWindow& window, int pixels)
{
    // The chart spans x 80 to 280, so a press 10 pixels inside the edge leaves the longest way to
    // go: -200 runs from 270 to 70, which ends outside the chart.
    const QPoint from(pixels < 0 ? 270 : 90, 200);
    window.drag(from, from + QPoint(pixels, 0));
}

QPoint windowPoint(const Chart* chart, int index)
{
    return chart->mapToScene(chart->pointOf(index)).toPoint();
}

QStringList textsOf(const QList<QQuickItem*>& items)
{
    QStringList texts;
    for (const QQuickItem* item : items)
        texts << item->property("text").toString();
    return texts;
}

// Compares each label with those accepted before it, so each pair is tested once. Rectangles that
// merely touch do not intersect.
bool labelsAreWholeAndApart(TestWindow& window)
{
    // One pixel of slack on each side absorbs rounding at the chart's edge.
    const QRectF chart = TestWindow::rectOf(window.item("chart")).adjusted(-1, -1, 1, 1);
    QList<QRectF> taken;
    for (const QQuickItem* label : window.findAll("chartLabel")) {
        const QRectF rect = TestWindow::rectOf(label);
        if (!chart.contains(rect)
            || std::ranges::any_of(taken, [&](QRectF other) { return other.intersects(rect); }))
            return false;
        taken << rect;
    }
    // Without a single label the answer is false, so a chart cannot pass by dropping them all.
    return !taken.isEmpty();
}

constexpr char MOVABLE[] = "movableLinearAxis: LinearAxis {}";

} // namespace

class ChartsTest : public QObject {
    Q_OBJECT
private slots:
    void aDragMovesTheWindowWithinTheItems()
    {
        TestWindow window;
        const LineChart* chart = showLine(window, 30, MOVABLE);
        // Ten positions span 200 pixels, so 20 pixels move the range by one. The steps add up: 50
        // to the right stays at 0, -200 gives 10, -50 gives 12.5, the next -200 would give 22.5
        // but stops at 19 because the last index is 29, and 100 back gives 14.
        const QList<std::pair<int, Range>> drags = {
            {50, {0, 10}}, {-200, {10, 20}}, {-50, {12.5, 22.5}}, {-200, {19, 29}}, {100, {14, 24}}};
        for (const auto& [pixels, range] : drags) {
            dragBy(window, pixels);
            QCOMPARE(rangeOf(chart), range);
            QVERIFY(!window.find("dataTip"));
        }
    }

    void fewItemsGoToOneEndAndStayThere()
    {
        TestWindow window;
        const LineChart* chart = showLine(window, 5, MOVABLE);
        int changes = 0;
        connect(chart->findChild<LinearAxis*>(), &LinearAxis::changed, this, [&] { ++changes; });
        dragBy(window, -100);
        // The last index is 4, so the range of ten ends there and begins at -6, before the first
        // item.
        QCOMPARE(rangeOf(chart), Range(-6, 4));
        dragBy(window, 100);
        QCOMPARE(rangeOf(chart), Range(0, 10));
        QCOMPARE(changes, 2);
    }

    void anAxisThatIsNotMovableKeepsItsRange()
    {
        TestWindow window;
        const LineChart* chart =
            showLine(window, 100, "horizontalAxis: LinearAxis { minimum: 3; maximum: 40 }");
        dragBy(window, -100);
        QCOMPARE(rangeOf(chart), Range(3, 40));
    }

    void aTapTellsTheValueThatIsDrawnThere()
    {
        TestWindow window;
        const LineChart* chart = showLine(window, 30, MOVABLE + QString("\nvalueTitle: 'mg/dl'"));
        dragBy(window, -50);
        const QImage picture = window.grab();
        // The drag moved the range to 2.5 to 12.5, so 3 to 12 are the whole indices in sight.
        for (int index = 3; index <= 12; ++index)
            QCOMPARE(picture.pixelColor(windowPoint(chart, index)),
                     chart->property("lineColor").value<QColor>());

        // A tap a few pixels off the point still finds item 6, whereas one 200 pixels below it
        // closes the tip.
        window.tapAt(windowPoint(chart, 6) + QPoint(3, -5));
        QCOMPARE(window.text("dataTip"), "223");
        QVERIFY(TestWindow::rectOf(chart).contains(TestWindow::rectOf(window.item("dataTip"))));
        window.tapAt(windowPoint(chart, 6) + QPoint(0, 200));
        QVERIFY(!window.find("dataTip"));
    }

    void longLabelsNeverOverlap()
    {
        TestWindow window;
        LineChart* chart = showLine(window, 100, R"(viewportMax: 40
            movableLinearAxis: LinearAxis { labelFunction: position => "2025 - September - " + position })");
        for (const int width : {200, 280, 900}) {
            chart->setWidth(width);
            for (int drag = 0; drag < 8; ++drag) {
                // The same chart is dragged on through the three widths; 280 goes the other way,
                // so labels are checked in both directions.
                dragBy(window, width == 280 ? 37 : -37);
                QVERIFY2(labelsAreWholeAndApart(window),
                         qPrintable(QString("%1 wide, drag %2").arg(width).arg(drag)));
            }
        }
    }

    void slicesAreLabelledNamedAndTapped()
    {
        TestWindow window;
        const PieChart* chart = showPie(window, "25, 0, 75");
        // A zero value gets no label on the pie but keeps its entry in the legend.
        QCOMPARE(textsOf(window.findAll("chartLabel")), QStringList({"25 %", "75 %"}));
        const QList<QQuickItem*> legend = window.findAll("legendLabel");
        QCOMPARE(textsOf(legend), QStringList({"Above", "Below", "Inside"}));
        const auto font = legend.last()->property("font").value<QFont>();
        QVERIFY(font.bold() && font.pixelSize() == 14);

        const QImage picture = window.grab();
        // Index 2 must still match its own legend colour although the empty slice 1 lies between.
        for (const int index : {0, 2})
            QCOMPARE(picture.pixelColor(windowPoint(chart, index) + QPoint(0, 20)),
                     chart->legendData()[index].toMap()["color"].value<QColor>());
        window.tapAt(windowPoint(chart, 2));
        QCOMPARE(window.text("dataTip"), "&lt; <b>Inside</b><br>tip");
        // A screen reader hears what the tip reads, not its markup.
        QCOMPARE(testsupport::utteranceOf(window.item("dataTip")).words, "< Inside tip");
    }

    void thinSlicesKeepTheirLabelsApart()
    {
        TestWindow window;
        // The thin slices come first, last, and on both sides of the point where the circle
        // closes; the final row is one full circle.
        for (const char* values : {"1, 1, 98", "98, 1, 1", "1, 98, 1", "24, 2, 74", "0, 0, 100"}) {
            showPie(window, values);
            QVERIFY2(labelsAreWholeAndApart(window), values);
        }
    }

    void aChartWithoutNumbersSaysSo()
    {
        TestWindow window;
        // None of the three values can make a slice, so the notice replaces the legend, and a tap
        // opens no tip.
        showPie(window, "NaN, null, 0");
        window.tap("chart");
        QCOMPARE(window.text("empty"), "No data for this period.");
        QVERIFY(!window.find("legendLabel") && !window.find("dataTip"));

        const LineChart* chart = showLine(window, 0, MOVABLE);
        dragBy(window, -100);
        QCOMPARE(rangeOf(chart), Range(0, 10));
        QVERIFY(window.find("empty"));
    }
};

QTEST_MAIN(ChartsTest)
#include "ChartsTest.moc"

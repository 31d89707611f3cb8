/*
 * Pictures input fields and charts in a bare window, without logging in to the application. Each
 * scene loads one of the QML texts below and finds its items by the objectName given there, so
 * names in the texts and in the scenes must change together. Literal dates, computed data and a
 * set clock keep the pictures alike from run to run.
 */
#include "screenshots/Scene.h"

#include "mobileframework/components/DateSpinner.h"
#include "mobileframework/components/charts/Chart.h"
#include "platform/Clock.h"

namespace screenshots {
namespace {

// The inside of an element, not a whole QML document. JavaScript counts months from 0, so new
// Date(2025, 8, 28, 12) is noon on 28 September 2025. The meal list begins with a blank entry,
// which makes dataProvider[2] Lunch, in agreement with the text set beside it.
constexpr char FIELDS[] = R"(
    title: "Ornevo 1.0.0"; heading: "Fields"; navigationContent: BackButton {}
    Scroller {
        anchors.fill: parent
        Card {
            Form {
                FormItem {
                    label: "Day and time"
                    DateInput { objectName: "date"; date: new Date(2025, 8, 28, 12) }
                    TimeInput { objectName: "time"; time: new Date(2025, 8, 28, 20, 5); use12HTimeSet: true; Accessible.name: "Time" }
                }
                FormItem { label: "Glucose"; IntegerInput { objectName: "whole"; number: 112 } Label { text: "mg/dl" } }
                FormItem { label: "Correction"; NumberInput { objectName: "decimal"; number: -2.5; allowNegative: true } }
                FormItem {
                    label: "Meal"
                    ListInput {
                        objectName: "list"; labelField: "name"; fieldToFilter: "name"
                        dataProvider: [" ", "Breakfast", "Lunch", "Snack", "Dinner", "Supper", "Extra"].map(name => ({name: name}))
                        selectedItem: dataProvider[2]; text: "Lunch"
                    }
                }
                FormItem { label: "Colour"; ColorListInput { objectName: "color"; color: 0x009933 } }
            }
        }
    })";

// Two sine waves give ninety uneven but repeatable values, none outside 135 - 85 = 50 to 135 + 85
// = 220. The axis moves on by a day every five positions: position 12 gives 10 + 2 = 12, and the
// last one, 89, gives 27, still within September.
constexpr char LINE[] = R"(
    title: "Ornevo 1.0.0"; heading: "Glucose"; navigationContent: BackButton {}
    Rectangle { anchors.fill: parent; color: Theme.surface }
    LineChart {
        objectName: "chart"; anchors { fill: parent; margins: Theme.space }
        valueTitle: "mg/dl"; viewportMax: 40
        dataProvider: Array.from({length: 90}, (_, n) => ({value: Math.round(135 + 55 * Math.sin(n * 1.3) + 30 * Math.sin(n / 3))}))
        dataTipFunction: item => "<b>" + item.value + " mg/dl</b><br>03-09-2025 08:05"
        movableLinearAxis: LinearAxis { labelFunction: position => "2025 - September - " + (10 + Math.floor(position / 5)) }
    })";

// The values add up to 100 (27 + 4 + 69), so each can be labelled as a percentage. The tip is a
// fixed text that suits the first slice only, which is the one that the scene taps.
constexpr char PIE[] = R"(
    title: "Ornevo 1.0.0"; heading: "Objective"; navigationContent: BackButton {}
    Rectangle { anchors.fill: parent; color: Theme.surface }
    DynamicGroup {
        anchors { fill: parent; margins: Theme.space } verticalAlign: "middle"
        PieChart {
            id: pie; objectName: "chart"; nameField: "name"; Layout.fillWidth: true; Layout.fillHeight: true
            dataProvider: [{value: 27, name: "Above the objective"}, {value: 4, name: "Below the objective"}, {value: 69, name: "Within the objective"}]
            labelFunction: item => item.value + " %"
            dataTipFunction: item => "&gt; 180 mg/dl"
        }
        Legend { dataProvider: pie }
    })";

const Scene pickers("pickers", [](const Stage& stage) {
    const auto window = stage.openWindow();
    // Set before the fields are loaded, so that they do not meet the real date.
    platform::Clock::set(QDateTime({2025, 10, 29}, {9, 0}));
    mobileframework::DateSpinner::setDateLocale(stage.language);
    window->load(FIELDS);
    stage.shoot(*window);
    // Each picker is cancelled after its picture, which leaves the window free for the tap on the
    // next field.
    for (const char* field : {"date", "time", "whole", "decimal", "list", "color"}) {
        window->tap(field);
        stage.shoot(*window, field);
        window->tap("cancel");
    }
    // A decimal mark typed for a whole number.
    window->tap("whole");
    window->type(",5");
    stage.shoot(*window, "whole-mark");
    window->tap("cancel");
});

// Pictures a chart, then the tip of one data point. The text must hold a Chart named "chart", as
// the result of the cast is used unchecked, and the index must lie within its data. The point is
// in the chart's own coordinates and is mapped to the scene for the tap.
void showChart(const Stage& stage, const char* qml, int tappedIndex)
{
    const auto window = stage.openWindow();
    window->load(qml);
    stage.shoot(*window);
    const auto* chart = qobject_cast<mobileframework::Chart*>(window->item("chart"));
    window->tapAt(chart->mapToScene(chart->pointOf(tappedIndex)).toPoint());
    stage.shoot(*window, "tip");
}

const Scene line("charts-line", [](const Stage& stage) { showChart(stage, LINE, 20); });
const Scene pie("charts-pie", [](const Stage& stage) { showChart(stage, PIE, 0); });

} // namespace
} // namespace screenshots

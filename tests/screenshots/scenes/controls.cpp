/*
 * Shows the framework's controls and popups without the application around them. Three pieces of
 * QML hold the controls; a scene loads one into a bare window, taps where needed and shoots. The
 * popups are opened from C++ over the form.
 */
#include "screenshots/Scene.h"

#include "mobileframework/components/Confirmation.h"
#include "mobileframework/view/ErrorView.h"
#include "mobileframework/view/Message.h"
#include "mobileframework/view/WaitView.h"

using namespace mobileframework;

namespace screenshots {
namespace {

// The text starts with properties and has neither imports nor a root element, so it can only be
// used through the window's load. Two scenes share it: the form itself, which goes on to its menu
// and delete entry, and the popups, which lie over it. The spinners show bare values, so they
// carry an Accessible.name; shoot warns of controls without a name.
constexpr char FORM[] = R"(
    title: "Ornevo 1.0.0"; heading: "New reading"; useMenu: true; editableEntity: view
    navigationContent: BackButton {}
    footer: PersistanceButton {}
    Scroller {
        anchors.fill: parent
        Card {
            Form {
                FormItem { label: "Glucose"; TextInput { text: "112"; widthLowRes: 135 } Label { text: "mg/dl" } }
                FormItem { label: "Meal"; TextInput { text: "Breakfast"; readOnly: true; picture: "chevronDown" } }
                FormItem { label: "Notes"; TextArea { placeholderText: "How do you feel?"; heightLowRes: 72 } }
            }
        }
        Card {
            SpinnerListContainer {
                Layout.fillWidth: true
                SpinnerList { model: 24; selectedIndex: 8; Accessible.name: "Hour" }
                SpinnerList { model: ["AM", "PM"]; Accessible.name: "AM or PM" }
            }
        }
    })";

// Puts the choosing controls side by side in both states: selected and not, enabled and disabled,
// with short and long captions. The Scroller comes after the navigator and fills the same area, so
// it lies on top; its bottom margin of 37 dp leaves the lowest strip of the navigator uncovered.
// The slider has no caption and therefore needs its Accessible.name.
constexpr char CHOICES[] = R"(
    title: "Ornevo 1.0.0"; busy: true
    TabbedViewNavigator {
        anchors.fill: parent
        ViewNavigator { label: "Reading"; icon: "edit" }
        ViewNavigator { label: "Notes"; icon: "add" }
    }
    Scroller {
        anchors { fill: parent; bottomMargin: Theme.dp(37) }
        Card {
            spacing: 0
            CheckBox { text: "Remember me on this device"; selected: true }
            CheckBox { text: "I use the SIM card that the care service gave me" }
            RowLayout { RadioButton { text: "mg/dl"; selected: true } RadioButton { text: "mmol/l" } }
            RowLayout {
                ToggleSwitch { selectedLabel: "Yes"; unselectedLabel: "No"; selected: true }
                ToggleSwitch { selectedLabel: "Rapid-acting"; unselectedLabel: "Long-acting" }
            }
            HSlider { value: 4; Accessible.name: "Portions" }
            HTMLLabel { htmlText: "Next site: <b>left thigh</b>" }
        }
        RowLayout {
            spacing: Theme.space
            ButtonReflection { text: "Glucose"; image: "executing"; Layout.fillWidth: true }
            Button3D { text: "English"; image: "error"; selected: true; Layout.fillWidth: true }
        }
        RowLayout {
            Button { text: "Plain"; kind: Button.Plain }
            Button { text: "Disabled"; enabled: false }
        }
    })";

// Covers lists of several rows, of one row and of none. The raw string hands "\n" on as it stands,
// and QML turns it into the line break of a two-line label. A delegate that shows its entry
// declares modelData as required, with the type of the model's entries; the list with the model 1
// makes a single row and needs no data. The scene below finds its row by the text "112", so that
// amount has to stay in the model.
constexpr char LISTS[] = R"(
    navigationContent: TextInput { placeholderText: "Search"; picture: "search" }
    DynamicGroup {
        anchors { fill: parent; margins: Theme.space }
        List {
            title: "Today"
            model: [112, 64, 238]
            delegate: IconItemRenderer {
                required property int modelData
                label: "26-12-2026 08:30"; message: "Before breakfast\n45 g, 4 units"
                useAmount: true; amountText: modelData; amountSize: Theme.fontHeadline
            }
        }
        ColumnLayout {
            spacing: Theme.space
            List {
                model: ["Settings"]
                delegate: IconItemRenderer {
                    required property string modelData
                    label: modelData; message: "Units and objectives"; picture: "error"; decorator: "chevronRight"
                }
            }
            List { model: 1; delegate: LabelItemRenderer { label: "Metformin\n850 mg with dinner" } }
            List {}
        }
    })";

// Takes the place of the error view's mailer and drops whatever it is given, so a scene can send
// nothing.
struct NoMail : IErrorMail {
    void send(const QString&, const QString&, const QString&, const QString&, bool) override { }
};

const Scene form("controls-form", [](const Stage& stage) {
    const auto window = stage.openWindow();
    window->load(FORM);
    stage.shoot(*window);
    // The steps build on each other: the menu has to be open before its delete entry can be
    // tapped, and that entry brings up the confirmation. While a popup is open, shoot examines the
    // popup and not the form beneath it.
    window->tap("menuButton");
    stage.shoot(*window, "menu");
    window->tap("menuDelete");
    stage.shoot(*window, "confirmation");
});

const Scene choices("controls-choices", [](const Stage& stage) {
    const auto window = stage.openWindow();
    window->load(CHOICES);
    stage.shoot(*window);
});

const Scene lists("controls-lists", [](const Stage& stage) {
    const auto window = stage.openWindow();
    window->load(LISTS);
    // The tap goes to the first row of the first list, found by its amount, so the picture shows
    // the lists after a row was touched.
    window->tapText("112");
    stage.shoot(*window);
});

const Scene popups("controls-popup", [](const Stage& stage) {
    const auto window = stage.openWindow();
    window->load(FORM);
    Message::show("Your message has been sent to the care team. They will call you as soon as they can.",
                  "SOS");
    stage.shoot(*window, "message");
    // Each popup is taken away before the next one opens, so that a picture shows one at a time.
    // The wait view comes last and stays until the window goes.
    window->takeMessage();
    // The mailer has to be in place before the error view is shown.
    ErrorView::setErrorMail(std::make_shared<NoMail>());
    ErrorView::show("database or disk is full");
    stage.shoot(*window, "error");
    window->takeError();
    WaitView::show();
    stage.shoot(*window, "wait");
});

} // namespace
} // namespace screenshots

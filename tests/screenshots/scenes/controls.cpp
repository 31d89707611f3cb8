#include "screenshots/Scene.h"

#include "mobileframework/components/Confirmation.h"
#include "mobileframework/view/ErrorView.h"
#include "mobileframework/view/Message.h"
#include "mobileframework/view/WaitView.h"

using namespace mobileframework;

namespace screenshots {
namespace {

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
                SpinnerList { model: 24; selectedIndex: 8 }
                SpinnerList { model: ["AM", "PM"] }
            }
        }
    })";

struct NoMail : IErrorMail {
    void send(const QString&, const QString&, const QString&, const QString&, bool) override { }
};

const Scene form("controls-form", [](const Stage& stage) {
    const auto window = stage.openWindow();
    window->load(FORM);
    stage.shoot(*window);
    window->tap("menuButton");
    stage.shoot(*window, "menu");
    window->tap("menuDelete");
    stage.shoot(*window, "confirmation");
});

const Scene popups("controls-popup", [](const Stage& stage) {
    const auto window = stage.openWindow();
    window->load(FORM);
    Message::show("Your message has been sent to the care team. They will call you as soon as they can.",
                  "SOS");
    stage.shoot(*window, "message");
    window->takeMessage();
    ErrorView::setErrorMail(std::make_shared<NoMail>());
    ErrorView::show("database or disk is full");
    stage.shoot(*window, "error");
    window->takeError();
    WaitView::show();
    stage.shoot(*window, "wait");
});

} // namespace
} // namespace screenshots

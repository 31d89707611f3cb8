/*
 * Drives the navigator, its menus and tabs through a real window, as a user's finger and back key
 * would, and checks what is then on show. Each test builds its own TestWindow, pushes or loads
 * views into it, taps items found by object name, and reads the stack, the active view and the
 * visible texts. Stack lengths are compared with what is on screen, because a view can leave the
 * stack and still be drawn. Tests that depend on the device run once for a phone and once for a
 * tablet.
 */
#include "framework/locale/LocaleManager.h"
#include "mobileframework/components/Confirmation.h"
#include "mobileframework/view/MainView.h"
#include "mobileframework/view/Message.h"
#include "mobileframework/view/ViewMenu.h"
#include "support/TestWindow.h"

#include <QSignalSpy>
#include <QTest>

using namespace mobileframework;
using platform::DeviceProfile;
using testsupport::TestWindow;

namespace {

// The data pushed with this page comes back as its viewTitle text, so a test can tell by the title
// which page is showing.
const ViewClass PAGE("Page");

void addDevices()
{
    // Qt Test runs a test once for each row of its _data function, and QFETCH reads the column by
    // this exact name.
    QTest::addColumn<bool>("tablet");
    QTest::newRow("phone") << false;
    QTest::newRow("tablet") << true;
}

DeviceProfile device(bool tablet)
{
    return {.kind = tablet ? DeviceProfile::Kind::Tablet : DeviceProfile::Kind::Phone};
}

MainView* load(TestWindow& window, const QString& qml)
{
    return static_cast<MainView*>(window.load(qml));
}

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void pushesAndPops()
    {
        TestWindow window;
        ViewNavigator* navigator = window.navigator();
        // QPointer turns null when its object is deleted, so the test can ask later whether a
        // popped view is really gone.
        const QPointer first = navigator->pushView(PAGE, "first");
        const QPointer second = navigator->pushView(PAGE, "second");
        QCOMPARE(window.text("viewTitle"), "second");
        QVERIFY(second->isActive() && !first->isActive() && !first->isVisible());

        window.tap("backButton");
        QVERIFY(!second);
        QVERIFY(first->isActive());
        // The result of a popped view stays with the navigator, so it can be read although the
        // view itself has been deleted.
        QCOMPARE(navigator->poppedViewReturnedObject(), "second");

        // The stack is now first, buried, top. Closing the middle view must take out that view
        // alone and leave top showing; the second close must not cost another entry, so 3 becomes
        // 2 and not 1.
        const QPointer buried = navigator->pushView(PAGE, "buried");
        navigator->pushView(PAGE, "top");
        buried->close();
        buried->close();
        QCOMPARE(navigator->length(), 2);
        QCOMPARE(window.text("viewTitle"), "top");

        // With three views stacked, popToFirstView leaves only the first. The back key pressed
        // after that must not empty the navigator, and the single viewTitle shows that no popped
        // page is left in the scene.
        navigator->pushView(PAGE);
        navigator->popToFirstView();
        window.pressBack();
        QCOMPARE(navigator->activeView(), first);
        QCOMPARE(window.findAll("viewTitle").size(), 1);
    }

    void rebuildsADiscardedScreenFromItsData()
    {
        TestWindow window;
        // This page is destroyed once another covers it, while its stack entry and data stay.
        // Going back has to build a new page from "kept", so the check goes through the title and
        // activeView() and not through the old pointer.
        const QPointer passing = window.navigator()->pushView(ViewClass("PassingPage"), "kept");
        window.navigator()->pushView(PAGE, "cover");
        window.settle();
        QVERIFY(!passing);
        window.pressBack();
        QCOMPARE(window.text("viewTitle"), "kept");
        QVERIFY(window.navigator()->activeView()->isActive());
    }

    void aScreenMayPushAsItIsActivated()
    {
        TestWindow window;
        View* first = window.navigator()->pushView(PAGE, "first");
        window.navigator()->pushView(PAGE);
        // The handler pushes while the navigator is still busy with the pop that activated first.
        // It is connected for a single call, since the login page makes first inactive again and
        // that change must not push once more.
        connect(
            first, &View::activeChanged, this, [&] { window.navigator()->pushView(PAGE, "login"); },
            Qt::SingleShotConnection);
        window.pressBack();
        QCOMPARE(window.text("viewTitle"), "login");
        QVERIFY(!first->isActive() && !first->isVisible());
    }

    void aTransitionTakesNoTaps()
    {
        TestWindow window;
        ViewNavigator* navigator = window.navigator();
        for (const char* title : {"first", "second", "third"})
            navigator->pushView(PAGE, title);
        // The position is taken while nothing moves. It is used for the raw events below and
        // compared at the end, so a button left displaced by an animation would be noticed.
        const QPoint back = TestWindow::centerOf(window.item("backButton"));

        // With no turn of the event loop between the taps, the slide cannot have ended.
        ApplicationWindow::setAnimated(true);
        // The pop and push bring the length from 3 to 2 and back to 3. A click that got through
        // the running fade would pop again and leave 2.
        navigator->popView(ViewNavigator::Transition::CrossFade);
        navigator->pushView(PAGE, "third", ViewNavigator::Transition::CrossFade);
        QVERIFY(navigator->isInTransition());
        QMouseEvent press(QEvent::MouseButtonPress, back, back, back, Qt::LeftButton, Qt::LeftButton, {});
        // The button that caused the event is named, but none is held any more, so the set of
        // pressed buttons is empty on release.
        QMouseEvent release(QEvent::MouseButtonRelease, back, back, back, Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(window.window(), &press);
        QCoreApplication::sendEvent(window.window(), &release);
        QCOMPARE(navigator->length(), 3);

        // Once the fade is over the same button must work again, which shows that taps are blocked
        // only for the length of a transition.
        window.waitFor([&] { return !navigator->isInTransition(); }, "the fade");
        window.tap("backButton");
        window.waitFor([&] { return !navigator->isInTransition(); }, "the slide");
        // A second title would mean that the outgoing page stayed in the scene after the slide.
        QCOMPARE(window.findAll("viewTitle").size(), 1);
        QCOMPARE(window.text("viewTitle"), "second");
        QCOMPARE(TestWindow::centerOf(window.item("backButton")), back);
    }

    void theBackKeyGoesToPopupsThenToTheInnerNavigator()
    {
        TestWindow window(device(true));
        window.navigator()->pushView(PAGE, "home");
        window.load(R"(SplitViewNavigator {
            anchors.fill: parent
            ViewNavigator { firstView: "Page"; Layout.preferredWidth: 240; Layout.fillHeight: true }
            ViewNavigator { objectName: "right"; firstView: "Page"; Layout.fillWidth: true; Layout.fillHeight: true }
        })");
        // The inner right navigator holds its first page and one pushed page; the outer one holds
        // home and the split view. Both lengths therefore start at 2, with the message on top.
        auto* right = qobject_cast<ViewNavigator*>(window.item("right"));
        right->pushView(PAGE);
        Message::show("Hello");

        // Popup, inner length and outer length are compared together, so each press of the back
        // key must change exactly one of them: first the popup closes, then the inner page goes,
        // then the whole split view.
        const auto state = [&] {
            return QList{int(window.hasPopup()), right->length(), window.navigator()->length()};
        };
        window.pressBack();
        QCOMPARE(state(), QList({0, 2, 2}));
        window.pressBack();
        QCOMPARE(state(), QList({0, 1, 2}));
        window.pressBack();
        QCOMPARE(window.text("viewTitle"), "home");
    }

    void tabsShowAndActivateOnePage()
    {
        TestWindow window({.dpi = 240});
        window.load(R"(actionBarVisible: false
            TabbedViewNavigator {
                anchors.fill: parent
                ViewNavigator { label: "A"; firstView: "Page"; firstViewData: "a" }
                ViewNavigator { label: "B"; firstView: "Page"; firstViewData: "b" }
            })");
        QCOMPARE(window.item("tab0")->height(), 55);
        QCOMPARE(window.text("viewTitle"), "a");
        // A plain pointer is kept across the tab change, so the page of tab A has to stay alive
        // while tab B is showing.
        const View* first = View::of(window.item("viewTitle"));
        QVERIFY(first->isActive());
        window.tap("tab1");
        QCOMPARE(window.text("viewTitle"), "b");
        QVERIFY(View::of(window.item("viewTitle"))->isActive() && !first->isActive());
    }

    void reportsTheOrientationAtEveryResizeAndShow()
    {
        TestWindow window;
        MainView* view = load(window, "actionBarVisible: false");
        QVERIFY(view->isPortrait());
        // The spies start after loading, so reports made while the view was first shown are not
        // counted.
        QSignalSpy portrait(view, &MainView::portrait);
        QSignalSpy landscape(view, &MainView::landscape);

        // A square counts as landscape, because portrait needs more height than width.
        window.resize({400, 400});
        QVERIFY(!view->isPortrait());
        window.resize({500, 300});
        // Both sizes are landscape, yet there are two signals: the orientation is reported at each
        // resize, not only when it changes.
        QCOMPARE(landscape.size(), 2);
        // Covering the view and coming back to it adds one more report, which brings the count to
        // 3 without a resize.
        window.navigator()->pushView(PAGE);
        window.pressBack();
        QCOMPARE(landscape.size(), 3);
        QCOMPARE(portrait.size(), 0);
    }

    void theViewMenuAddsEditsAndDeletes_data() { addDevices(); }
    void theViewMenuAddsEditsAndDeletes()
    {
        QFETCH(bool, tablet);
        TestWindow window(device(tablet));
        MainView* view = load(window, "");
        QStringList raised;
        connect(view, &MainView::entityAdd, this, [&] { raised << "add"; });
        connect(view, &MainView::entityEdit, this, [&] { raised << "edit"; });
        connect(view, &MainView::entityDelete, this, [&] { raised << "delete"; });
        // Opens the menu, taps the named items in turn and expects every popup to be gone
        // afterwards, including a confirmation.
        const auto tapAll = [&](const QStringList& names) {
            for (const QString& name : QStringList{"menuButton"} + names)
                window.tap(name);
            QVERIFY(!window.hasPopup());
        };
        QVERIFY(!window.find("menuButton"));

        view->setUseMenu(true);
        window.tap("menuButton");
        QCOMPARE(window.texts(window.waitForPopup<ViewMenu>()), QStringList({"Add", "Edit", "Delete"}));
        window.pressBack();
        // Without an editable entity, edit and delete are inert and leave the menu open, which is
        // why menuAdd can still be tapped without reopening it.
        tapAll({"menuEdit", "menuDelete", "menuAdd"});
        QCOMPARE(raised, QStringList{"add"});

        auto record = std::make_unique<QObject>();
        view->setEditableEntity(record.get());
        tapAll({"menuEdit"});
        // Cancelling the confirmation raises nothing, so the list grows only by "edit" up to this
        // point.
        tapAll({"menuDelete", "cancel"});
        QCOMPARE(raised, QStringList({"add", "edit"}));
        tapAll({"menuDelete", "ok"});
        // With the confirmation off, the tap on delete raises the signal directly and no "ok" is
        // needed.
        view->setDeleteConfirmation(false);
        tapAll({"menuDelete"});
        QCOMPARE(raised, QStringList({"add", "edit", "delete", "delete"}));

        // The view does not own the entity. When the entity is deleted elsewhere, the view must
        // forget it and disable Delete, the last item, instead of keeping a dangling pointer.
        record.reset();
        QVERIFY(!view->editableEntity() && !view->viewMenuItems().last()->isEnabled());
    }

    void aTapBesideTheMenuGoesThroughOnATabletOnly_data() { addDevices(); }
    void aTapBesideTheMenuGoesThroughOnATabletOnly()
    {
        QFETCH(bool, tablet);
        TestWindow window(device(tablet));
        window.load(R"(useMenu: true; Button { objectName: "below"; y: 400; checkable: true })");
        window.tap("menuButton");
        // The menu closes on both devices. On a tablet the same tap also reaches the button and
        // checks it; on a phone the tap is used up by closing the menu.
        window.tap("below");
        QVERIFY(!window.hasPopup());
        QCOMPARE(window.property("below", "checked"), tablet);

        // The second tap falls beside the open menu. On a tablet it closes the menu and also
        // reaches the button, which opens it again, so one popup remains; on a phone it only
        // closes it.
        window.tap("menuButton");
        window.tap("menuButton");
        QCOMPARE(PopUp::all().size(), tablet ? 1 : 0);
    }

    void aLayoutCanReplaceTheMenuItems()
    {
        TestWindow window;
        // Assigning viewMenuItems replaces the standard items instead of adding to them, so "Meal"
        // must be the only text in the menu.
        window.load(R"(useMenu: true
            viewMenuItems: [ViewMenuItem { label: "Meal"; icon: "add"; onClicked: view.title = "Chosen" }])");
        window.tap("menuButton");
        QCOMPARE(window.texts(window.waitForPopup<ViewMenu>()), QStringList{"Meal"});
        window.tapText("Meal");
        QCOMPARE(window.text("viewTitle"), "Chosen");
    }

    void textsFollowTheLanguageAtOnce()
    {
        TestWindow window;
        window.load("footer: PersistanceButton {}");
        QCOMPARE(window.text("save"), "Save");
        // The layout is not loaded again, so the new text can only come from bindings that react
        // to the language change.
        framework::LocaleManager::changeLanguage("it_IT");
        QCOMPARE(window.text("save"), "Salva");
    }
};

// The test class has Q_OBJECT and is declared in a .cpp file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"

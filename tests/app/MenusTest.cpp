/*
 * Drives the whole application through TestApplication and checks its home menu in two layouts:
 * one that another screen covers, and the tablet's, where the menu keeps a left pane beside a
 * stack of screens. The tests log in first, act by item names, and read back positions, texts, row
 * counts and stack lengths.
 */
#include "app/framework/LocaleManager.h"
#include "app/view/about/AboutView.h"
#include "platform/BuildSettings.h"
#include "support/TestApplication.h"

#include <QSignalSpy>
#include <QTest>

using platform::DeviceProfile;
using testsupport::TestApplication;

namespace {

constexpr auto TABLET = DeviceProfile::Kind::Tablet;

int menuLength(TestApplication& app)
{
    return app->property("lstMenu", "count").toInt();
}

} // namespace

class MenusTest : public QObject {
    Q_OBJECT

private slots:
    void thePhonesHomeFollowsATurnAndOpensTheAboutScreen()
    {
        TestApplication app;
        app.logIn();
        // Equal tops mean that two buttons share a row, which is how the turn shows.
        const auto rowOf = [&](const char* button) { return app->rectOf(app->item(button)).top(); };
        QVERIFY(rowOf("insulin") > rowOf("glucose"));
        app->tap("menuButton");
        app->turn();
        QVERIFY(!app->hasPopup());
        QCOMPARE(rowOf("insulin"), rowOf("glucose"));

        // Made before the taps, since a spy records only what is emitted after its construction.
        const QSignalSpy opened(&*app.device, &platform::SimulatedDevice::urlOpened);
        app.open("about");
        QCOMPARE(app->text("viewTitle"), QString("Ornevo ") + platform::BuildSettings::VERSION);
        app->tap("serviceWeb");
        app->tap("makerMail");
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0][0].toUrl(), QUrl(platform::BuildSettings::SERVICE_WEB));
        QCOMPARE(opened[1][0].toUrl(), QUrl(QString("mailto:") + platform::BuildSettings::MAKER_MAIL));
        app->tap("backButton");
        QCOMPARE(app->navigator()->length(), 1);
    }

    void theTabletsMenuIsSearchedAndStacksItsScreens()
    {
        TestApplication app({.kind = TABLET});
        app.logIn();
        app::LocaleManager::changeLanguage("pt_PT");
        // A search of blanks filters nothing: all 11 rows come back.
        for (const auto& [search, found] : {std::pair{"ANALISES", 1}, {"xyz", 0}, {"  ", 11}}) {
            app->enter("menuSearch", search);
            QCOMPARE(menuLength(app), found);
        }

        // The same screen opened twice is stacked twice, 1 + 2 = 3, and the two ways back take one
        // each.
        app.open("about");
        app.open("about");
        QCOMPARE(app->property("rightPane", "length"), 3);
        app->pressBack();
        app->tap("backButton");
        QCOMPARE(app->property("rightPane", "length"), 1);
    }

    void theTabletsMenuLeavesRoomForItsScreens()
    {
        // The pane is 1.5 times the dpi wide, except at 120, where it is 306 and not 180.
        for (const auto& [dpi, width] :
             {std::pair{160, 240}, {240, 360}, {320, 480}, {120, 306}, {480, 720}}) {
            TestApplication app({.kind = TABLET, .dpi = dpi});
            app.logIn();
            QCOMPARE(app->item("leftPane")->width(), width);
        }

        // Without the tablet kind, menu and screen each take the full 320.
        TestApplication app({.points = {320, 800}});
        app.logIn();
        QCOMPARE(app->item("leftPane")->width(), 320);
        app.open("about");
        QCOMPARE(app->waitForView<app::AboutView>()->width(), 320);
        app->pressBack();
        QCOMPARE(menuLength(app), 11);
    }
};

QTEST_MAIN(MenusTest)
#include "MenusTest.moc"

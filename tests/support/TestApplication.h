#pragma once

#include "app/Main.h"
#include "framework/datamanager/model/EntityType.h"
#include "support/TestGateway.h"
#include "support/TestWindow.h"

namespace testsupport {

/// The real application on a simulated device, against a gateway of its own. `->` reaches its window.
///
///     TestApplication app;
///     app.gateway.loadSamplePatient();
///     app.logIn();
///     app.open("glucose");
///     app->tap("menuButton");
class TestApplication {
public:
    /// Starts nothing yet, so that the gateway and the device can be prepared.
    explicit TestApplication(platform::DeviceProfile profile = {});
    ~TestApplication();

    /// Starts the application, and waits until its configuration has been read.
    void start();
    /// Ends the run, as closing the application does. The files stay.
    void stop();
    void restart();

    /// Fills in the login screen and taps its button.
    void submitLogin(const QString& username, const QString& password, bool remember = true);
    /// Starts if need be, signs the gateway's patient in and remembers them, and waits for the menus.
    void logIn();
    /// Waits for the home screen, with the bands and the foods loaded.
    void waitForMenus();
    /// Runs a full synchronisation to its end; true when it succeeded.
    bool synchronise();
    /// Opens a topic by its name (app/menu/Topic.cpp) through whichever menu has it. A phone must be at home.
    void open(const QString& topic);

    /// SQL on the device's database.
    static framework::Rows rows(const QString& sql, const QVariantList& parameters = {});
    /// The first value of the first row.
    static QVariant value(const QString& sql, const QVariantList& parameters = {});
    /// Makes every statement of that kind ("insert", "update", "delete") on the table fail, until
    /// mendDatabase().
    static void breakDatabase(const QString& statement, const QString& table);
    /// The same for the parameter store, whose file keeps it, also across starts, until mendDatabase() or
    /// mendParameters().
    static void breakParameters(const QString& statement);
    static void mendDatabase();
    /// Mends the parameter store alone, also before the application has started.
    static void mendParameters();
    /// Fires the run's timer of that name now.
    static void fireTimer(const QString& name);

    TestWindow* operator->() { return &*m_window; }
    TestWindow& operator*() { return *m_window; }

    TestGateway gateway;
    TestDevice device;

private:
    std::unique_ptr<app::Main> m_main;
    std::optional<TestWindow> m_window;
};

} // namespace testsupport

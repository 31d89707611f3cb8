/*
 * Runs the whole application within a test, between a simulated device and a test gateway. start()
 * creates the application and then its window, and stop() takes them down in reverse and restarts
 * the device on the same files. The login, menu and synchronisation helpers act through that
 * window or the application's singletons and wait for conditions, so they need a started run.
 * Other helpers reach into the databases to read them or to make statements fail through triggers.
 */
#include "support/TestApplication.h"

#include "app/Halvena.h"
#include "app/view/databasemaintenance/SyncronizeCloudManager.h"
#include "app/view/login/LoginView.h"
#include "app/view/user/food/FoodManager.h"
#include "app/view/user/glucoserate/GlucoseRateManager.h"
#include "app/view/user/insulinerate/InsulineRateManager.h"
#include "framework/datamanager/xml/XMLLoader.h"
#include "sqlite/Connection.h"
#include "sqlite/SQLiteManager.h"

#include <QSignalSpy>
#include <QTimer>

using app::Halvena;

namespace testsupport {
namespace {

// A configuration file named by the test's own profile wins over the gateway's.
platform::DeviceProfile pointedAt(const TestGateway& gateway, platform::DeviceProfile profile)
{
    if (profile.configFile.isEmpty())
        profile.configFile = gateway.configFile();
    return profile;
}

bool areListsLoaded()
{
    return app::FoodManager::getInstance()->entities() && app::GlucoseRateManager::getInstance()->entities()
           && app::InsulineRateManager::getInstance()->entities();
}

} // namespace

// The gateway is declared before the device, so its configuration file is already written when the
// profile is pointed at it.
TestApplication::TestApplication(platform::DeviceProfile profile)
    : device(pointedAt(gateway, std::move(profile)))
{
    TestWindow::prepare();
}

// Members are destroyed in reverse order of declaration: window, application, device, gateway.
// Nothing outlives what it was built on.
TestApplication::~TestApplication() = default;

void TestApplication::start()
{
    m_main = std::make_unique<app::Main>();
    m_window.emplace(*m_main);
    // A pop-up ends the wait as well, so a test can examine a message that appears before the
    // configuration has been read.
    m_window->waitFor([this] { return framework::XMLLoader::getXML() || m_window->hasPopup(); },
                      "the start-up");
}

void TestApplication::stop()
{
    // The window was built on the application and goes first; the device is replaced only when the
    // application is gone.
    m_window.reset();
    m_main.reset();
    device.restart();
}

void TestApplication::restart()
{
    stop();
    start();
}

void TestApplication::submitLogin(const QString& username, const QString& password, bool remember)
{
    m_window->waitForView<app::LoginView>();
    m_window->enter("txtUsername", username);
    m_window->enter("txtPassword", password);
    // A tap toggles the box, so it is tapped only when its state differs from the wanted one.
    if (m_window->property("rememberData", "checked") != remember)
        m_window->tap("rememberData");
    m_window->tap("login");
}

void TestApplication::logIn()
{
    // There is no application before the first start() and after a stop().
    if (!m_main)
        start();
    submitLogin(TestGateway::USER_NAME, TestGateway::PASSWORD);
    waitForMenus();
}

void TestApplication::waitForMenus()
{
    const auto isReady = [] {
        // Leaving the login state is not enough: the lists of foods, glucose rates and insulin
        // rates must be there too.
        return Halvena::instance()->currentState() != Halvena::STATE_LOGIN && Halvena::instance()->isActive()
               && areListsLoaded();
    };
    m_window->waitFor(isReady, "the menus");
    m_window->settle();
}

bool TestApplication::synchronise()
{
    auto* manager = app::SyncronizeCloudManager::instance();
    // Both spies are set up before execute(), so that a signal sent during the call is not missed.
    const QSignalSpy finished(manager, &app::SyncronizeCloudManager::finished);
    const QSignalSpy foodsLoaded(app::FoodManager::getInstance(), &app::FoodManager::entitiesChanged);
    manager->execute();
    // The first argument of the first signal tells success. It is read only when the wait
    // succeeded, as the spy is empty otherwise.
    if (!m_window->waitFor([&] { return !finished.isEmpty(); }, "the synchronisation")
        || !finished[0][0].toBool())
        return false;
    // Lists from before the synchronisation would satisfy areListsLoaded() at once, so a change of
    // the foods since execute() is required as well.
    return m_window->waitFor([&] { return !foodsLoaded.isEmpty() && areListsLoaded(); },
                             "the reference data");
}

void TestApplication::open(const QString& topic)
{
    if (QQuickItem* menu = m_window->find("lstMenu")) {
        // A list view holds items only around its visible part, so the topic is looked for at the
        // top and, if it is not there, at the bottom.
        QMetaObject::invokeMethod(menu, "positionViewAtBeginning");
        if (!m_window->find("lstMenu/" + topic))
            QMetaObject::invokeMethod(menu, "positionViewAtEnd");
        m_window->tap("lstMenu/" + topic);
        return;
    }
    // Without that list, a topic not yet on screen is reached by opening the menu first.
    if (!m_window->find(topic))
        m_window->tap("menuButton");
    m_window->tap(topic);
}

framework::Rows TestApplication::rows(const QString& sql, const QVariantList& parameters)
{
    return sqlite::SQLiteManager::executeSQLStatement(sql, parameters);
}

QVariant TestApplication::value(const QString& sql, const QVariantList& parameters)
{
    const framework::Rows found = rows(sql, parameters);
    // No row at all gives an invalid QVariant.
    return found.isEmpty() ? QVariant() : found.first().first();
}

void TestApplication::breakDatabase(const QString& statement, const QString& table)
{
    // A temporary trigger belongs to the connection and leaves the database file unchanged.
    // "insert" on "food" makes broken_insert_food; mendDatabase() finds it by the prefix. The
    // abort undoes the statement and reports the text that SQLite gives for a full disk.
    rows(QString("create temp trigger broken_%1_%2 before %1 on main.%2 "
                 "begin select raise(abort, 'database or disk is full'); end")
             .arg(statement, table));
}

void TestApplication::breakParameters(const QString& statement)
{
    // The store's connection is its own, so the trigger is one of the file.
    sqlite::Connection(sqlite::Connection::fileOf("parameters"))
        .execute(QString("create trigger broken_%1 before %1 on fieldvalue "
                         "begin select raise(abort, 'database or disk is full'); end")
                     .arg(statement));
}

void TestApplication::mendDatabase()
{
    // The names are read in full before the first trigger is dropped.
    for (const framework::Row& trigger :
         rows("select name from sqlite_temp_master where name like 'broken%'"))
        rows("drop trigger temp." + trigger["name"].toString());
    mendParameters();
}

void TestApplication::mendParameters()
{
    const QString file = sqlite::Connection::fileOf("parameters");
    // Without the file there is no trigger to drop.
    if (!QFile::exists(file))
        return;
    sqlite::Connection parameters(file);
    for (const framework::Row& trigger :
         parameters.execute("select name from sqlite_master where type = 'trigger' and name like 'broken%'"))
        parameters.execute("drop trigger " + trigger["name"].toString());
}

void TestApplication::fireTimer(const QString& name)
{
    for (const QObject* owner : {static_cast<QObject*>(Halvena::instance()), platform::Device::runScope()}) {
        if (auto* timer = owner->findChild<QTimer*>(name)) {
            // The timer gets an event with its own id, just as when its time is up, and so emits
            // timeout() at once. A single-shot timer stops with it; a repeating one runs on.
            QTimerEvent tick(timer->timerId());
            QCoreApplication::sendEvent(timer, &tick);
            return;
        }
    }
    qWarning("There is no timer %s", qPrintable(name));
}

} // namespace testsupport

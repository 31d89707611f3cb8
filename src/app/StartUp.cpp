// The operations of the main view that call the features. Nothing includes this, so includes run one way.

#include "app/Halvena.h"

#include "app/framework/Errors.h"
#include "app/framework/LocaleManager.h"
#include "app/menu/Topic.h"
#include "app/menu/tablet/TabletView.h"
#include "app/model/Glucose.h"
#include "app/model/GlucoseRate.h"
#include "app/model/InsulineRate.h"
#include "app/model/UnansweredAlert.h"
#include "app/model/User.h"
#include "app/view/alert/AlertManager.h"
#include "app/view/bluetooth/BluetoothManager.h"
#include "app/view/bluetooth/GlucoseAutoReaderManager.h"
#include "app/view/databasemaintenance/AutoSyncCloudManager.h"
#include "app/view/databasemaintenance/DatabaseMaintenanceView.h"
#include "app/view/databasemaintenance/SyncronizeStructureManager.h"
#include "app/view/email/EMailManager.h"
#include "app/view/login/LoginManager.h"
#include "app/view/login/LoginView.h"
#include "app/view/login/RememberedLogin.h"
#include "app/view/unansweredalert/UnansweredAlertManager.h"
#include "app/view/user/UserManager.h"
#include "app/view/user/food/FoodManager.h"
#include "app/view/user/glucoserate/GlucoseRateManager.h"
#include "app/view/user/insulinerate/InsulineRateManager.h"
#include "app/view/user/meal/MealManager.h"
#include "app/view/workers/Workers.h"
#include "framework/datamanager/cloud/RemoteTypes.h"
#include "framework/datamanager/xml/XMLLoader.h"
#include "framework/security/SessionManager.h"
#include "mobileframework/view/ErrorView.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/NetworkInfo.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/parameters/Parameter.h"
#include "sqlite/upload/UploadQueue.h"

#include <QTimer>

using namespace framework;
using mobileframework::ErrorView;
using mobileframework::ViewNavigator;
using platform::Device;
using sqlite::Parameter;

namespace app {
namespace {

void initializeLanguages()
{
    app::LocaleManager::addLanguages();
    if (app::LocaleManager::loadDefaultLanguage())
        return;

    // The device's language counts only when no default could be loaded. A null code stands for no
    // match and leads to DEFAULT_LOCALE.
    const QString code = app::LocaleManager::languageOf(Device::current().capabilities().language);
    app::LocaleManager::setDefaultLanguage(code.isNull() ? framework::ResourceManager::DEFAULT_LOCALE : code);
}

void initializeRemoting()
{
    for (const auto type :
         {User::staticType, Glucose::staticType, GlucoseRate::staticType, InsulineRate::staticType})
        RemoteTypes::registerType(type());

    // These settings are shared by the whole run. The end point is not among them here, because it
    // needs the config and is set later by setStoredEndPoint().
    RemoteService::Settings& settings = RemoteService::shared();
    settings.destination = "amf";
    settings.sslMode = false;
    settings.requestTimeout = Halvena::REQUEST_TIMEOUT;
}

void initializeErrorReports()
{
    ErrorView::setErrorMail(std::make_shared<EMailManager>());
    ErrorView::setApplicationName("Halvena");
    ErrorView::setReportTo(platform::BuildSettings::SUPPORT_ADDRESS);
}

// Runs once at start-up, then on each network change and every hour, so two calls may follow each
// other closely.
void uploadPendingReadings()
{
    AutoSyncCloudManager::instance()->execute();
    UnansweredAlertManager::getInstance()->sendKeptReplies();
}

/// Runs also when the loader has failed.
void onFoodsLoaded()
{
    FoodManager::loadDataFromWorker();
    GlucoseAutoReaderManager::start();
    UnansweredAlertManager::getInstance()->getAllEntities(UnansweredAlert::staticType());
}

} // namespace

void Halvena::viewActivate()
{
    // Later activations end here. Without this the config would load again, and configLoaded()
    // would connect its signals and start its timer a second time.
    if (instance())
        return;
    setInstance(this);
    SessionManager::setXorKey(platform::BuildSettings::SCRAMBLING_KEY);
    AlertManager::init(
        [](int alertId, bool response) { UnansweredAlertManager::getInstance()->answer(alertId, response); });
    // The parameters must be ready before the config arrives: setStoredEndPoint() reads one of
    // them, and it runs before initializeDataBase().
    showingErrors(Parameter::initialize);
    showingErrors(initializeLanguages);
    initializeRemoting();
    // The start-up goes on in configLoaded(). If the file cannot be loaded, the error is shown and
    // the chain stops here, with neither database nor login.
    XMLLoader::load(
        "assets/config/config.xml", this, [this] { configLoaded(); },
        [](const QString& error) { ErrorView::show(qtTrId("halvena.configuration.error").arg(error)); });
}

// Second half of the start-up, in a fixed order: the end point is chosen before anything is sent,
// and the database is opened and a user set before the first upload and the login attempt.
void Halvena::configLoaded()
{
    setStoredEndPoint();
    initializeErrorReports();
    initializeDataBase();

    uploadPendingReadings();
    connect(sqlite::UploadQueue::instance(), &sqlite::UploadQueue::credentialsRefused, this,
            &LoginManager::tellCredentialsRefused);
    connect(&Device::current().network(), &platform::NetworkInfo::networkChange, this, [this] {
        // A change between mobile data and Wi-Fi can mean another gateway, so it is chosen again
        // before the uploads use it.
        setStoredEndPoint();
        uploadPendingReadings();
    });
    auto* syncTimer = new QTimer(this);
    syncTimer->setObjectName("syncTimer");
    syncTimer->callOnTimeout(this, uploadPendingReadings);
    // The timer repeats, but fires for the first time after a full hour; the direct call above
    // covers the start.
    syncTimer->start(AUTO_SYNC_PERIOD);

    // Writing the member from C++ does not notify QML, so the signal has to follow by hand.
    m_showLogin = LoginManager::tryAutoLogin(navigator());
    emit showLoginChanged();
    installOptionsMenu();
}

void Halvena::setStoredEndPoint()
{
    // Stays false when the parameter cannot be read, which selects the configured gateway.
    bool chipProvided = false;
    showingErrors([&] { chipProvided = Parameter::getBoolean(RememberedLogin::CHIP_PROVIDED_KEY); });
    setHalvenaEndPoint(chipProvided);
}

void Halvena::installOptionsMenu()
{
    QList<mobileframework::ViewMenuItem*> menuContext;
    for (const Topic& topic : Topic::ofOptionsMenu()) {
        auto* item =
            new mobileframework::ViewMenuItem(topic.name, topic.title(), "popupmenu/" + topic.name, this);
        // The topic is captured by copy, because the loop's reference is gone by the time of a
        // click. The navigator is asked for only then.
        connect(item, &mobileframework::ViewMenuItem::clicked, this,
                [this, topic] { topic.open(navigator()); });
        // Titles are translated when they are read, so a change of language has to set the label
        // again. With the item as context, the connection ends when the item is deleted.
        connect(&app::LocaleManager::getResource(), &ResourceManager::change, item,
                [item, topic] { item->setLabel(topic.title()); });
        menuContext.append(item);
    }
    setViewMenuItems(menuContext);
}

void Halvena::initializeDataBase(bool force)
{
    // Should the stored user not be readable, the screens still find one.
    SessionManager::setUser(std::make_shared<User>());
    // One block for three steps: if a database does not open, the tables are not touched. Loading
    // the user has a block of its own and is tried even then.
    showingErrors([force] {
        sqlite::SQLiteManager::open(Const::DATABASE);
        sqlite::AsyncSQLiteManager::open(Const::DATABASE);
        SyncronizeStructureManager::syncronize(force);
    });
    showingErrors(UserManager::loadUser);
}

void Halvena::loadAllData()
{
    // With the view as context, onFoodsLoaded() runs in the view's thread, wherever the signal is
    // emitted. The view must therefore have been activated before. The steps below do not wait for
    // the foods.
    connect(Workers::startDataLoaderWorker(), &Thread::dataChanged, instance(), onFoodsLoaded);
    GlucoseRateManager::getInstance();
    MealManager::init();
    InsulineRateManager::getInstance()->getAllEntities(InsulineRate::staticType());
    BluetoothManager::init();
}

void Halvena::closeScreensWithRecords()
{
    // Needs the running view, as instance() is used without a test. The tablet's right pane has a
    // stack of its own; where there is no TabletView, the main stack is the only one to clear.
    QList<ViewNavigator*> navigators{instance()->navigator()};
    if (const auto* tablet = instance()->findChild<TabletView*>())
        navigators.append(tablet->rightNavigator());
    for (ViewNavigator* stack : navigators) {
        // Each stack is judged by its own top screen. A maintenance or login screen on top stays
        // open and loses only what it covers; any other stack goes back to its first view. A null
        // top fails both casts and takes the second way.
        const QObject* top = stack->activeView();
        if (qobject_cast<const DatabaseMaintenanceView*>(top) || qobject_cast<const LoginView*>(top))
            stack->removeCoveredViews();
        else
            stack->popToFirstView(ViewNavigator::Transition::None);
    }
}

} // namespace app

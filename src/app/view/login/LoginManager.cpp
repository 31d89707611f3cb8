#include "app/view/login/LoginManager.h"

#include "amf/Value.h"
#include "app/Halvena.h"
#include "app/framework/Errors.h"
#include "app/model/User.h"
#include "app/view/alert/AlertManager.h"
#include "app/view/login/LoginView.h"
#include "app/view/login/RememberedLogin.h"
#include "app/view/login/Syncronizer.h"
#include "app/view/prescription/PrescriptionSyncManager.h"
#include "app/view/unansweredalert/UnansweredAlertSyncManager.h"
#include "app/view/user/UserManager.h"
#include "app/view/user/food/FoodSyncManager.h"
#include "framework/datamanager/cloud/RemoteServiceFactory.h"
#include "framework/datamanager/cloud/RemoteTypes.h"
#include "framework/security/SessionManager.h"
#include "framework/security/XOR.h"
#include "framework/utils/Strings.h"
#include "mobileframework/os/DetectSystem.h"
#include "mobileframework/os/ScreenSize.h"
#include "mobileframework/view/Message.h"
#include "platform/Device.h"
#include "sqlite/SQLiteManager.h"

#include <QTimer>

using namespace framework;
using mobileframework::Message;
using mobileframework::ViewNavigator;
using sqlite::SQLiteManager;

namespace app {
namespace {

constexpr char SERVICE[] = "LoginService";
constexpr char MESSAGE_TITLE[] = "loginmanager.message.title";
constexpr int SYNCHRONISERS = 4;

struct ReloginTimer : QTimer {
    explicit ReloginTimer(QObject* parent)
        : QTimer(parent)
    {
        setObjectName("reloginTimer");
        callOnTimeout(this, [] { LoginManager::tryAutoLogin(Halvena::instance()->navigator()); });
        start(LoginManager::DELAY_AUTOLOGIN);
    }
};

/// The key of the message that says what is wrong with the input, or none.
const char* complaintAbout(const QString& username, const QString& password)
{
    if (Strings::isEmpty(username))
        return "loginmanager.trylogin.username.empty";
    if (Strings::containsAccent(username))
        return "loginmanager.username.accents";
    if (Strings::isEmpty(password))
        return "loginmanager.trylogin.password.empty";
    if (Strings::containsAccent(password))
        return "loginmanager.password.accents";
    return nullptr;
}

void pushLoginScreen(ViewNavigator* navigator)
{
    if (!qobject_cast<LoginView*>(navigator->activeView()))
        navigator->pushView<LoginView>({}, ViewNavigator::Transition::CrossFade);
}

QString scramble(const QString& text)
{
    return XOR::encode(text, SessionManager::xorKey());
}

QString unscramble(const QString& text)
{
    return XOR::decode(text, SessionManager::xorKey());
}

} // namespace

LoginManager::LoginManager(QObject* parent)
    : SyncListener(parent)
    , m_isServiceActive(RemoteServiceFactory::createInstance(
          this, SERVICE, "IsServiceActive", [this](const ResultEvent& event) { onServiceAnswer(event); },
          [this](const FaultEvent&) { onServiceUnreachable(); }))
    , m_validateLogin(RemoteServiceFactory::createInstance(
          this, SERVICE, "ValidateLogin52345dfa", [this](const ResultEvent& event) { onLoginAnswer(event); },
          [this](const FaultEvent&) { onLoginRefused(); }))
{
    platform::singleInstance<ReloginTimer>();
    connect(this, &LoginManager::faultLogin, this, [this] { m_slotSwitcher.release(); });
}

bool LoginManager::tryAutoLogin(ViewNavigator* navigator)
{
    RememberedLogin remembered;
    showingErrors([&] { remembered = RememberedLogin::load(); });
    if (complaintAbout(remembered.username, remembered.password)) {
        pushLoginScreen(navigator);
        return true;
    }

    auto* manager = new LoginManager(navigator);
    manager->m_navigator = navigator;
    connect(manager, &LoginManager::sucessfullLogin, manager, &QObject::deleteLater);
    connect(manager, &LoginManager::faultLogin, manager, [manager] {
        // Whatever ended the attempt, the patient must not be left before a main view without menus.
        if (Halvena::instance()->currentState() == Halvena::STATE_LOGIN)
            manager->showLoginScreen();
        manager->deleteLater();
    });
    manager->isServiceAvailable(remembered.username, remembered.password);
    return false;
}

bool LoginManager::isServiceAvailable(const QString& username, const QString& password)
{
    m_isServiceActive->setEndPoint(RemoteService::shared().endPoint);
    m_validateLogin->setEndPoint(RemoteService::shared().endPoint);
    if (const char* complaint = complaintAbout(username, password)) {
        Message::showKey(complaint, MESSAGE_TITLE);
        return true;
    }
    m_username = username;
    m_password = password;
    m_slotSwitcher.switchDedicatedNetworkSlot(this, [this] { m_isServiceActive->call(); });
    return false;
}

void LoginManager::onServiceAnswer(const ResultEvent& event)
{
    if (event.result.toString() != User::SERVER_AVAILABLE) {
        Message::showKey("loginmanager.isserviceavailable.fault");
        emit faultLogin();
        return;
    }
    const QString version = mobileframework::DetectSystem::getApplicationVersion();
    m_validateLogin->call({scramble(m_username), scramble(m_password), scramble(version)});
}

void LoginManager::onServiceUnreachable()
{
    bool isKnown = false;
    showingErrors([&] {
        const auto stored = SQLiteManager::getSingleEntity<User>();
        isKnown = stored->username() == m_username && stored->password() == m_password;
    });
    if (isKnown) {
        complete();
        return;
    }
    showLoginScreen();
    Message::showKey("loginmanager.cannotconnect", MESSAGE_TITLE);
    emit faultLogin();
}

void LoginManager::onLoginAnswer(const ResultEvent& event)
{
    const auto user = entityCast<User>(RemoteTypes::toEntity(amf::membersOf(event.result).value("b")));
    if (!user) {
        onLoginRefused();
        return;
    }
    SessionManager::setUser(user);
    user->setUsername(m_username);
    user->setPassword(m_password);
    user->setName(unscramble(user->name()));
    user->setEmail(unscramble(user->email()));
    const QString prescriptionDate = user->lastprescriptiondate();
    const QString alertDate = user->lastalertdate();
    const QString foodDate = user->lastfooddate();

    if (!succeeded(SQLiteManager::transact([&] { return takeOver(user); }))) {
        emit faultLogin();
        return;
    }

    m_loginSyncCount = 0;
    Syncronizer::syncronize<PrescriptionSyncManager>(this, "lastprescriptiondate", prescriptionDate);
    Syncronizer::syncronize<AlertManager>(this, "lastalertdate", alertDate);
    Syncronizer::syncronize<FoodSyncManager>(this, "lastfooddate", foodDate);
    (new UnansweredAlertSyncManager)->sync(this);
}

QString LoginManager::takeOver(const std::shared_ptr<User>& user) const
{
    const auto stored = SQLiteManager::getSingleEntity<User>();
    const bool isSamePatient = !stored->isAdded() && stored->id() == user->id();
    user->setRowid(stored->rowid());
    user->setGlucosemeter(stored->glucosemeter());
    user->setLastprescriptiondate(isSamePatient ? stored->lastprescriptiondate() : QString());
    user->setLastalertdate(isSamePatient ? stored->lastalertdate() : QString());
    user->setLastfooddate(isSamePatient ? stored->lastfooddate() : QString());

    if (!isSamePatient) {
        user->setEntityState(stored->isAdded() ? Entity::ADDED : Entity::MODIFIED);
        return SQLiteManager::saveEntity(user);
    }
    // The settings made on the device stay until a download writes its marker; the credentials cannot wait.
    user->markAsUnchanged();
    stored->setUsername(m_username);
    stored->setPassword(m_password);
    return SQLiteManager::saveEntity(stored);
}

void LoginManager::onLoginRefused()
{
    showLoginScreen();
    ++m_tryLoginCount;
    emit tryLoginCountChanged();

    const char* triesLeft = m_tryLoginCount == 1   ? "loginmanager.trylogin.twotryleft"
                            : m_tryLoginCount == 2 ? "loginmanager.trylogin.onetryleft"
                                                   : "loginmanager.trylogin.nomoretries";
    Message::show(qtTrId("loginmanager.trylogin.fault") + "\r\n" + qtTrId(triesLeft), qtTrId(MESSAGE_TITLE));
    emit faultLogin();
}

void LoginManager::onSyncReady()
{
    if (++m_loginSyncCount == SYNCHRONISERS)
        complete();
}

void LoginManager::complete()
{
    showingErrors(UserManager::loadUser);
    Halvena::loadAllData();
    Halvena::instance()->setCurrentState(mobileframework::ScreenSize::isTablet() ? Halvena::STATE_TABLET
                                                                                 : Halvena::STATE_PHONE);
    m_slotSwitcher.switchUserSlot();
    emit sucessfullLogin();
}

void LoginManager::showLoginScreen() const
{
    if (m_navigator)
        pushLoginScreen(m_navigator);
}

} // namespace app

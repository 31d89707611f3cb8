#include "app/view/login/LoginManager.h"

#include "amf/Value.h"
#include "app/Halvena.h"
#include "app/framework/Errors.h"
#include "app/model/Alert.h"
#include "app/model/Glucose.h"
#include "app/model/GlucoseRate.h"
#include "app/model/Injection.h"
#include "app/model/InsulineRate.h"
#include "app/model/PrescriptionBasalInsulin.h"
#include "app/model/PrescriptionBolusInsulin.h"
#include "app/model/PrescriptionFingerPricking.h"
#include "app/model/PrescriptionPill.h"
#include "app/model/UnansweredAlert.h"
#include "app/model/User.h"
#include "app/view/alert/AlertManager.h"
#include "app/view/databasemaintenance/AutoSyncCloudManager.h"
#include "app/view/login/LoginView.h"
#include "app/view/login/RememberedLogin.h"
#include "app/view/login/Syncronizer.h"
#include "app/view/prescription/PrescriptionSyncManager.h"
#include "app/view/unansweredalert/UnansweredAlertSyncManager.h"
#include "app/view/user/UserManager.h"
#include "app/view/user/food/FoodSyncManager.h"
#include "app/view/user/glucoserate/GlucoseRateManager.h"
#include "app/view/user/insulinerate/InsulineRateManager.h"
#include "framework/datamanager/cloud/RemoteServiceFactory.h"
#include "framework/datamanager/cloud/RemoteTypes.h"
#include "framework/security/SessionManager.h"
#include "framework/security/XOR.h"
#include "framework/utils/Numbers.h"
#include "framework/utils/Strings.h"
#include "mobileframework/os/DetectSystem.h"
#include "mobileframework/os/ScreenSize.h"
#include "mobileframework/view/Message.h"
#include "platform/Device.h"
#include "platform/SecretBox.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/parameters/Parameter.h"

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

/// The tables that hold one patient's own records. The foods and the meal kinds are the care service's.
constexpr const EntityType& (*PATIENT_TABLES[])() = {
    &Glucose::staticType,
    &GlucoseRate::staticType,
    &InsulineRate::staticType,
    &Injection::staticType,
    &PrescriptionPill::staticType,
    &PrescriptionFingerPricking::staticType,
    &PrescriptionBasalInsulin::staticType,
    &PrescriptionBolusInsulin::staticType,
    &Alert::staticType,
    &UnansweredAlert::staticType,
};

/// Whether readings wait for the back end to accept them. May throw SQLError.
bool hasPendingReadings()
{
    return !SQLiteManager::executeSQLStatement("select 1 from main." + Glucose::staticType().name()
                                               + " where mobileentitystate in (2, 3) limit 1")
                .isEmpty();
}

/// Whether the patient has been told that the back end refuses the credentials on the device, since the last
/// login that completed.
struct RefusalNotice : QObject {
    using QObject::QObject;
    bool isTold = false;
};

/// The earlier patient's mail: recipient, subject and text.
constexpr const char* MAIL_PARAMETERS[] = {"emailview.to", "emailview.subject", "emailview.body"};

/// Of the settings that doses are worked out from, those that differ, one to a line as "name: new value".
QString settingsChanges(const User& earlier, const User& now)
{
    // Another patient's settings, or none at all, are no change to tell.
    if (earlier.id() == 0 || earlier.id() != now.id())
        return {};
    const QString unit = now.getUnitDescription();
    QStringList lines;
    const auto note = [&](bool differs, const char* label, const QString& value) {
        if (differs)
            lines.append(qtTrId(label) + ": " + value);
    };
    note(earlier.unit() != now.unit(), "config.unit", unit);
    note(earlier.minobjective() != now.minobjective() || earlier.unit() != now.unit(), "config.minobjective",
         Numbers::toDecimalText(now.minobjective()) + ' ' + unit);
    note(earlier.maxobjective() != now.maxobjective() || earlier.unit() != now.unit(), "config.maxobjective",
         Numbers::toDecimalText(now.maxobjective()) + ' ' + unit);
    note(earlier.choinsulinratio() != now.choinsulinratio(), "config.choinsulinratio",
         Numbers::toDecimalText(now.choinsulinratio()) + ' ' + qtTrId("config.perunit").arg("g"));
    note(earlier.correctionfactor() != now.correctionfactor() || earlier.unit() != now.unit(),
         "config.correctionfactor",
         Numbers::toDecimalText(now.correctionfactor()) + ' ' + qtTrId("config.perunit").arg(unit));
    return lines.join("\r\n");
}

/// A call of the back end that got no answer at all, as opposed to the back end's own refusal.
bool isUnanswered(const amf::Fault& fault)
{
    return fault.isUnsent || fault.mayHaveArrived();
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
          [this](const FaultEvent& event) {
              if (isUnanswered(event.fault))
                  onServiceUnreachable();
              else
                  onLoginRefused();
          }))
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
        // As when it cannot be reached: the patient known on the device goes on with the diary.
        if (isStoredPatient())
            complete();
        else
            emit faultLogin();
        return;
    }
    const QString version = mobileframework::DetectSystem::getApplicationVersion();
    m_validateLogin->call({scramble(m_username), scramble(m_password), scramble(version)});
}

bool LoginManager::isStoredPatient() const
{
    bool isKnown = false;
    showingErrors([&] {
        const auto stored = SQLiteManager::getSingleEntity<User>();
        isKnown = stored->username() == m_username && stored->password() == m_password;
    });
    return isKnown;
}

void LoginManager::onServiceUnreachable()
{
    if (isStoredPatient()) {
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
    if (!user || user->id() <= 0) {
        onLoginRefused();
        return;
    }
    // Checked before the session changes: the readings would otherwise go under the new patient's name.
    bool isRefused = false;
    if (!showingErrors([&] { isRefused = isAnotherPatientWhilePending(*user); })) {
        emit faultLogin();
        return;
    }
    if (isRefused) {
        showLoginScreen();
        Message::showKey("loginmanager.otherpatient.pending", MESSAGE_TITLE);
        emit faultLogin();
        return;
    }
    user->setUsername(m_username);
    user->setPassword(m_password);
    user->setName(unscramble(user->name()));
    user->setEmail(unscramble(user->email()));
    const QString prescriptionDate = user->lastprescriptiondate();
    const QString alertDate = user->lastalertdate();
    const QString foodDate = user->lastfooddate();

    bool isAnotherPatient = false;
    std::function<void()> cancelNotifications;
    if (!showingErrors([&] {
            isAnotherPatient = isAnotherPatientThanStored(*user);
            if (isAnotherPatient)
                cancelNotifications = AlertManager::cancelAll();
        })) {
        emit faultLogin();
        return;
    }
    if (isAnotherPatient) {
        // An editor still open would store the earlier patient's record among the new one's.
        Halvena::closeScreensWithRecords();
    }
    if (!succeeded(SQLiteManager::transact([&] { return takeOver(user); }))) {
        emit faultLogin();
        return;
    }
    m_answer = user;
    // The synchronisers' calls carry the session key of these credentials. A patient known on the device
    // keeps the settings made on it until a download stores the answer's.
    showingErrors(UserManager::loadUser);
    if (isAnotherPatient) {
        // Their questions must not be asked of the new patient, nor answered in the new one's name.
        cancelNotifications();
        forgetMail();
        // Their lists are built again from the emptied tables.
        InsulineRateManager::dispose();
        GlucoseRateManager::dispose();
    }

    m_loginSyncCount = 0;
    Syncronizer::syncronize<PrescriptionSyncManager>(this, "lastprescriptiondate", prescriptionDate);
    Syncronizer::syncronize<AlertManager>(this, "lastalertdate", alertDate);
    Syncronizer::syncronize<FoodSyncManager>(this, "lastfooddate", foodDate);
    (new UnansweredAlertSyncManager)->sync(this);
}

bool LoginManager::isAnotherPatientWhilePending(const User& user)
{
    return isAnotherPatientThanStored(user) && hasPendingReadings();
}

bool LoginManager::isAnotherPatientThanStored(const User& user)
{
    const auto stored = SQLiteManager::getSingleEntity<User>();
    return !stored->isAdded() && stored->id() != user.id();
}

QString LoginManager::takeOver(const std::shared_ptr<User>& user) const
{
    const auto stored = SQLiteManager::getSingleEntity<User>();
    const bool isSamePatient = !stored->isAdded() && stored->id() == user->id();
    // All of the earlier patient's records are on the back end by now, and none of them is the new one's.
    if (!stored->isAdded() && !isSamePatient) {
        for (const auto type : PATIENT_TABLES)
            SQLiteManager::executeSQLStatement("delete from main." + type().name());
        SQLiteManager::renewIdentity();
    }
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

void LoginManager::forgetMail()
{
    showingErrors([] {
        for (const char* key : MAIL_PARAMETERS)
            sqlite::Parameter::removeField(key);
    });
}

void LoginManager::onLoginRefused()
{
    showLoginScreen();
    ++m_tryLoginCount;
    emit tryLoginCountChanged();

    // Nothing blocks a further attempt, so the text after the third one promises no block.
    const char* triesLeft = m_tryLoginCount == 1   ? "loginmanager.trylogin.twotryleft"
                            : m_tryLoginCount == 2 ? "loginmanager.trylogin.onetryleft"
                                                   : "loginmanager.trylogin.checkorcall";
    Message::show(qtTrId("loginmanager.trylogin.fault") + "\r\n" + qtTrId(triesLeft), qtTrId(MESSAGE_TITLE));
    emit faultLogin();
}

void LoginManager::onSyncReady()
{
    if (++m_loginSyncCount == SYNCHRONISERS)
        complete();
}

void LoginManager::tellCredentialsRefused()
{
    // The run's first login tells of its own refusal, and uploads what waits once it has gone through.
    auto* notice = platform::singleInstance<RefusalNotice>();
    if (notice->isTold || Halvena::instance()->currentState() == Halvena::STATE_LOGIN)
        return;
    notice->isTold = true;
    pushLoginScreen(Halvena::instance()->navigator());
    Message::showKey("loginmanager.credentialsrefused", MESSAGE_TITLE);
}

void LoginManager::complete()
{
    platform::singleInstance<RefusalNotice>()->isTold = false;
    showingErrors(protectStoredPasswords);
    const auto earlier = User::current();
    showingErrors(UserManager::loadUser);
    if (const QString changes = settingsChanges(*earlier, *User::current()); !changes.isEmpty())
        Message::show(qtTrId("loginmanager.settingschanged") + "\r\n" + changes, qtTrId(MESSAGE_TITLE));
    Halvena::loadAllData();
    Halvena::instance()->setCurrentState(mobileframework::ScreenSize::isTablet() ? Halvena::STATE_TABLET
                                                                                 : Halvena::STATE_PHONE);
    m_slotSwitcher.switchUserSlot();
    // Readings saved while the back end refused the earlier credentials, or could not be reached, wait no
    // longer than the login.
    AutoSyncCloudManager::instance()->execute();
    emit sucessfullLogin();
}

// An earlier form of the stores, or a hand, may have left the password in clear.
void LoginManager::protectStoredPasswords()
{
    const auto stored = SQLiteManager::getSingleData("select password from main.User");
    const QString password = stored ? stored->value("password").toString() : QString();
    if (!password.isEmpty() && !platform::SecretBox::isProtected(password)) {
        const auto user = SQLiteManager::getSingleEntity<User>();
        user->setEntityState(Entity::MODIFIED);
        succeeded(SQLiteManager::saveEntity(user));
    }
    RememberedLogin::protectPassword();
}

void LoginManager::showLoginScreen() const
{
    if (m_navigator)
        pushLoginScreen(m_navigator);
}

} // namespace app

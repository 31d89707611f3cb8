#pragma once

#include "app/framework/ISyncronizerManager.h"
#include "framework/datamanager/cloud/RemoteService.h"
#include "slotswitcher/SlotSwitcher.h"

namespace mobileframework {
class ViewNavigator;
}

namespace app {

class User;

/// Signs the patient in, brings the care team's data up to date, and lets the main view show its menus.
/// While the back end cannot be reached, the patient who last signed in on this device gets in all the same.
class LoginManager : public SyncListener {
    Q_OBJECT
    Q_PROPERTY(int tryLoginCount READ tryLoginCount NOTIFY tryLoginCountChanged)
public:
    static constexpr std::chrono::hours DELAY_AUTOLOGIN{24};

    /// The run's first manager also starts the timer that repeats the automatic login.
    explicit LoginManager(QObject* parent = nullptr);

    /// Signs in with the remembered credentials in the background, or else shows the login screen and answers
    /// true.
    static bool tryAutoLogin(mobileframework::ViewNavigator* navigator);

    /// Starts an attempt, which ends in one of the two signals. True when the input is refused, with a
    /// message, and nothing starts.
    bool isServiceAvailable(const QString& username, const QString& password);
    void onSyncReady() override;
    /// The answer's record, on the stored row, once the back end has let the patient in.
    std::shared_ptr<User> markedUser() const override { return m_answer; }

    /// Tells the patient, once until a login completes, that the back end no longer takes the credentials
    /// kept on the device, and shows the login screen.
    static void tellCredentialsRefused();

    /// How many attempts the back end has refused.
    int tryLoginCount() const { return m_tryLoginCount; }

signals:
    void sucessfullLogin();
    void faultLogin();
    void tryLoginCountChanged();

private:
    void onServiceAnswer(const framework::ResultEvent& event);
    void onServiceUnreachable();
    void onLoginAnswer(const framework::ResultEvent& event);
    void onLoginRefused();
    /// Whether the stored user record has the attempt's credentials.
    bool isStoredPatient() const;
    /// Another patient than the stored one, while the stored one's readings wait to be sent. May throw
    /// SQLError.
    static bool isAnotherPatientWhilePending(const User& user);
    /// Whether someone else than that patient has signed in on this device before. May throw SQLError.
    static bool isAnotherPatientThanStored(const User& user);
    /// Joins the answer's record with the stored one; another patient's first removes the stored one's
    /// records. Gives the error text, or null; may throw SQLError.
    QString takeOver(const std::shared_ptr<User>& user) const;
    /// Removes the earlier patient's recipient, subject and text of the mail to the doctor.
    static void forgetMail();
    void complete();
    /// May throw SQLError.
    static void protectStoredPasswords();
    /// For a login in the background, which has no screen yet on which to try again.
    void showLoginScreen() const;

    slotswitcher::SlotSwitcher m_slotSwitcher;
    framework::RemoteService* m_isServiceActive;
    framework::RemoteService* m_validateLogin;
    QPointer<mobileframework::ViewNavigator> m_navigator;
    QString m_username;
    QString m_password;
    std::shared_ptr<User> m_answer;
    int m_loginSyncCount = 0;
    int m_tryLoginCount = 0;
};

} // namespace app

/*
 * Fills the login form from the remembered choices, passes the credentials to the login manager,
 * and leaves the screen once that reports success. submit() and faultLogin both go through
 * setSubmitActive(), which keeps the submit flag and the busy state opposite to each other. The
 * form is stored after a successful login, so a failed attempt does not overwrite what was
 * remembered.
 */
#include "app/view/login/LoginView.h"

#include "app/Halvena.h"
#include "app/framework/Errors.h"
#include "app/view/alert/AlertManager.h"
#include "app/view/login/RememberedLogin.h"

namespace app {

LoginView::LoginView(QQuickItem* parent)
    : MainView(parent)
{
    setUseBackButton(false);
    showingErrors([this] {
        const auto remembered = RememberedLogin::load();
        m_username = remembered.username;
        m_password = remembered.password;
        m_showPassword = remembered.showPassword;
        m_rememberData = remembered.rememberData;
        m_chipProvided = remembered.chipProvided;
    });
    connect(&m_loginManager, &LoginManager::faultLogin, this, [this] { setSubmitActive(true); });
    connect(&m_loginManager, &LoginManager::sucessfullLogin, this, &LoginView::onSucessfullLogin);
}

void LoginView::submit()
{
    if (!m_submitActive)
        return;
    // The end point depends on the chip choice, so it is set before the login manager is called.
    Halvena::instance()->setHalvenaEndPoint(m_chipProvided);
    // A false result keeps the form blocked until faultLogin opens it again.
    setSubmitActive(m_loginManager.isServiceAvailable(m_username, m_password));
}

void LoginView::setSubmitActive(bool active)
{
    m_submitActive = active;
    setBusy(!active);
    emit submitActiveChanged();
}

void LoginView::onSucessfullLogin()
{
    showingErrors([this] {
        RememberedLogin{m_username, m_password, m_showPassword, m_rememberData, m_chipProvided}.store();
    });
    // Pushed over open screens by the daily login, it leaves them as they were.
    if (navigator()->activeView() == this)
        navigator()->popView(mobileframework::ViewNavigator::Transition::CrossFade);
    else
        navigator()->removeView(this);
    AlertManager::notifyNow("loginview.welcome");
}

} // namespace app

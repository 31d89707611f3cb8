#pragma once

#include "app/framework/MainView.h"
#include "app/view/login/LoginManager.h"

namespace app {

/// Asks for the patient's credentials. There is no way back from it but a completed login.
class LoginView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username MEMBER m_username NOTIFY inputChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY inputChanged)
    Q_PROPERTY(bool showPassword MEMBER m_showPassword NOTIFY inputChanged)
    Q_PROPERTY(bool rememberData MEMBER m_rememberData NOTIFY inputChanged)
    Q_PROPERTY(bool chipProvided MEMBER m_chipProvided NOTIFY inputChanged)
    /// False while an attempt is under way.
    Q_PROPERTY(bool submitActive MEMBER m_submitActive NOTIFY submitActiveChanged)
public:
    explicit LoginView(QQuickItem* parent = nullptr);

    Q_INVOKABLE void submit();

signals:
    void inputChanged();
    void submitActiveChanged();

private:
    void setSubmitActive(bool active);
    void onSucessfullLogin();

    LoginManager m_loginManager;
    QString m_username;
    QString m_password;
    bool m_showPassword = false;
    bool m_rememberData = false;
    bool m_chipProvided = false;
    bool m_submitActive = true;
};

} // namespace app

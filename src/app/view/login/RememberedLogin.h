#pragma once

#include <QString>

namespace app {

/// The choices of the login screen, as the parameter store keeps them; reading and writing may throw
/// SQLError.
struct RememberedLogin {
    static constexpr char USERNAME_KEY[] = "login.username";
    static constexpr char PASSWORD_KEY[] = "login.password";
    static constexpr char REMEMBER_DATA_KEY[] = "login.rememberdata";
    static constexpr char SHOW_PASSWORD_KEY[] = "login.showpassword";
    static constexpr char CHIP_PROVIDED_KEY[] = "login.chipprovided";

    /// All defaults unless the patient chose to be remembered. A password that this device cannot open is
    /// null.
    static RememberedLogin load();
    /// The password is stored protected, and only with rememberData; without it, the credentials are removed.
    void store() const;
    /// Stores protected a remembered password that was stored in clear.
    static void protectPassword();

    QString username;
    QString password;
    bool showPassword = false;
    bool rememberData = false;
    /// Whether the patient uses the care service's SIM card.
    bool chipProvided = false;
};

} // namespace app

/*
 * Keeps the login form's choices in the parameter store, with the password in the form that
 * SecretBox gives it. The remember flag governs the rest: load() returns defaults without it, and
 * store() writes or removes the credentials by it. protectPassword() converts a clear stored value
 * in place, through the same helper as store().
 */
#include "app/view/login/RememberedLogin.h"

#include "platform/SecretBox.h"
#include "sqlite/parameters/Parameter.h"

using platform::SecretBox;
using sqlite::Parameter;

namespace app {

RememberedLogin RememberedLogin::load()
{
    if (!Parameter::getBoolean(REMEMBER_DATA_KEY))
        return {};
    return {.username = Parameter::getValue(USERNAME_KEY),
            .password = SecretBox::restore(Parameter::getValue(PASSWORD_KEY)),
            .showPassword = Parameter::getBoolean(SHOW_PASSWORD_KEY),
            .rememberData = true,
            .chipProvided = Parameter::getBoolean(CHIP_PROVIDED_KEY)};
}

namespace {

void storePassword(const QString& password)
{
    // A null result leaves nothing fit to keep, so the field goes, and no earlier password stays
    // behind.
    if (const QString protectedPassword = SecretBox::protect(password); protectedPassword.isNull())
        Parameter::removeField(RememberedLogin::PASSWORD_KEY);
    else
        Parameter::setValue(RememberedLogin::PASSWORD_KEY, protectedPassword);
}

} // namespace

void RememberedLogin::protectPassword()
{
    if (!Parameter::existField(PASSWORD_KEY))
        return;
    // A value already protected is left alone, so repeated calls do not wrap it twice.
    if (const QString stored = Parameter::getValue(PASSWORD_KEY); !SecretBox::isProtected(stored))
        storePassword(stored);
}

void RememberedLogin::store() const
{
    Parameter::setBoolean(REMEMBER_DATA_KEY, rememberData);
    if (rememberData) {
        Parameter::setValue(USERNAME_KEY, username);
        storePassword(password);
        Parameter::setBoolean(SHOW_PASSWORD_KEY, showPassword);
    } else {
        // Nothing reads them then, and a patient who asks not to be remembered expects the device to forget.
        Parameter::removeField(USERNAME_KEY);
        Parameter::removeField(PASSWORD_KEY);
    }
    Parameter::setBoolean(CHIP_PROVIDED_KEY, chipProvided);
}

} // namespace app

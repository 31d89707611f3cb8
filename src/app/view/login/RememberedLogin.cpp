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

void RememberedLogin::store() const
{
    Parameter::setBoolean(REMEMBER_DATA_KEY, rememberData);
    if (rememberData) {
        Parameter::setValue(USERNAME_KEY, username);
        if (const QString protectedPassword = SecretBox::protect(password); protectedPassword.isNull())
            Parameter::removeField(PASSWORD_KEY);
        else
            Parameter::setValue(PASSWORD_KEY, protectedPassword);
        Parameter::setBoolean(SHOW_PASSWORD_KEY, showPassword);
    } else {
        // Nothing reads them then, and a patient who asks not to be remembered expects the device to forget.
        Parameter::removeField(USERNAME_KEY);
        Parameter::removeField(PASSWORD_KEY);
    }
    Parameter::setBoolean(CHIP_PROVIDED_KEY, chipProvided);
}

} // namespace app

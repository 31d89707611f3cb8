#include "app/framework/LocaleManager.h"

#include "app/framework/GenericLocate.h"
#include "framework/locale/LocaleManager.h"
#include "mobileframework/components/DateSpinner.h"
#include "sqlite/parameters/Parameter.h"

using sqlite::Parameter;

namespace app {
namespace {

constexpr char LANGUAGE_KEY[] = "locale.languagecode";

void apply(const QString& code)
{
    mobileframework::DateSpinner::setDateLocale(code);
    LocaleManager::getResource().setLocaleChain({code});
}

} // namespace

void LocaleManager::addLanguage(const QString& code, const QString& description)
{
    if (!framework::LocaleManager::genericLocale())
        framework::LocaleManager::setGenericLocale(std::make_unique<GenericLocate>());
    framework::LocaleManager::addLanguage(code, description);
}

void LocaleManager::changeLanguage(const QString& code)
{
    Parameter::setValue(LANGUAGE_KEY, code);
    apply(code);
}

bool LocaleManager::loadDefaultLanguage()
{
    framework::LocaleManager::setPersistable(false);
    const QString code = Parameter::getValue(LANGUAGE_KEY);
    if (!code.isNull())
        apply(code);
    return !code.isNull();
}

QString LocaleManager::getLanguage()
{
    return Parameter::getValue(LANGUAGE_KEY, framework::ResourceManager::DEFAULT_LOCALE);
}

framework::ResourceManager& LocaleManager::getResource()
{
    return framework::LocaleManager::getResource();
}

} // namespace app

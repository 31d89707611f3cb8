/*
 * Keeps the patient's language under one key of the parameter store and applies it to the texts
 * and the date spinner. changeLanguage() stores and applies, while loadDefaultLanguage() applies
 * only what is stored. The table of offered languages serves both the registration and the
 * matching of a code, so its order matters to both.
 */
#include "app/framework/LocaleManager.h"

#include "app/framework/GenericLocate.h"
#include "framework/locale/LocaleManager.h"
#include "mobileframework/components/DateSpinner.h"
#include "sqlite/parameters/Parameter.h"

using sqlite::Parameter;

namespace app {
namespace {

constexpr char LANGUAGE_KEY[] = "locale.languagecode";

struct Offered {
    const char* code;
    const char* description;
};

// A device in Portuguese starts in the first, European Portuguese.
constexpr Offered LANGUAGES[] = {
    {"pt_PT", "Português (Portugal)"},
    {"pt_BR", "Português (Brasil)"},
    {"es_ES", "Español"},
    {"it_IT", "Italiano"},
    {"en_US", "English"},
};

void apply(const QString& code)
{
    mobileframework::DateSpinner::setDateLocale(code);
    LocaleManager::getResource().setLocaleChain({code});
}

} // namespace

void LocaleManager::addLanguage(const QString& code, const QString& description)
{
    // Set once, with the first language; later calls keep the same source.
    if (!framework::LocaleManager::genericLocale())
        framework::LocaleManager::setGenericLocale(std::make_unique<GenericLocate>());
    framework::LocaleManager::addLanguage(code, description);
}

void LocaleManager::addLanguages()
{
    for (const Offered& language : LANGUAGES)
        addLanguage(language.code, QString::fromUtf8(language.description));
}

QString LocaleManager::languageOf(const QString& code)
{
    // "pt" has two letters and matches the start of "pt_PT", the first such row; "pt_BR" must
    // match in full; "fr" matches no row and gives null.
    const bool isDevices = code.size() == 2;
    for (const Offered& language : LANGUAGES) {
        const QLatin1StringView offered(language.code);
        if (isDevices ? offered.startsWith(code) : offered == code)
            return offered;
    }
    return {};
}

void LocaleManager::changeLanguage(const QString& code)
{
    // Stored first: if this throws, the language in use does not change.
    Parameter::setValue(LANGUAGE_KEY, code);
    apply(code);
}

bool LocaleManager::loadDefaultLanguage()
{
    framework::LocaleManager::setPersistable(false);
    const QString code = Parameter::getValue(LANGUAGE_KEY);
    if (!code.isNull())
        apply(code);
    // On false no language has been applied, and the caller has to choose one.
    return !code.isNull();
}

QString LocaleManager::getLanguage()
{
    // The fallback is only returned, not stored, so loadDefaultLanguage() still gives false
    // afterwards.
    return Parameter::getValue(LANGUAGE_KEY, framework::ResourceManager::DEFAULT_LOCALE);
}

framework::ResourceManager& LocaleManager::getResource()
{
    return framework::LocaleManager::getResource();
}

} // namespace app

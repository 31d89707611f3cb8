/*
 * Keeps the languages, the current code, the resources and an optional text source in one shared
 * object behind static functions. A change of language runs through changeLanguage(), which
 * records the code, stores it if allowed and then points the resources at it.
 */
#include "framework/locale/LocaleManager.h"

#include "framework/datamanager/local/LocalData.h"
#include "platform/Device.h"

namespace framework {

namespace {

constexpr char LANGUAGE_KEY[] = "locale.languageCode";

} // namespace

LocaleManager* LocaleManager::instance()
{
    return platform::singleInstance<LocaleManager>();
}

QList<Language*> LocaleManager::languages()
{
    return instance()->m_languages;
}

void LocaleManager::addLanguage(const QString& code, const QString& description, const QString& regionName)
{
    // The manager is the parent and so owns the language; the list holds plain pointers.
    instance()->m_languages.append(new Language(code, description, regionName, instance()));
    emit instance()->languagesChanged();
}

void LocaleManager::setDefaultLanguage(const QString& code)
{
    // While persistable, this also stores a default that was used, which then wins over a
    // different default in a later call.
    changeLanguage(LocalData::getString(LANGUAGE_KEY, code));
}

void LocaleManager::changeLanguage(const QString& code)
{
    instance()->m_language = code;
    if (persistable())
        LocalData::setData(LANGUAGE_KEY, code);
    getResource().setLocaleChain({code});
}

QString LocaleManager::getLanguage()
{
    const QString& current = instance()->m_language;
    // Only reads: falling back to the stored code neither makes it current nor changes the locale
    // chain.
    return current.isNull() ? LocalData::getString(LANGUAGE_KEY, ResourceManager::DEFAULT_LOCALE) : current;
}

bool LocaleManager::persistable()
{
    return instance()->m_persistable;
}

void LocaleManager::setPersistable(bool persistable)
{
    instance()->m_persistable = persistable;
}

ResourceManager& LocaleManager::getResource()
{
    return instance()->m_resource;
}

IGenericLocale* LocaleManager::genericLocale()
{
    return instance()->m_genericLocale.get();
}

void LocaleManager::setGenericLocale(std::unique_ptr<IGenericLocale> genericLocale)
{
    // Destroys the former source, so a pointer from genericLocale() must not be kept across this
    // call.
    instance()->m_genericLocale = std::move(genericLocale);
}

QString LocaleManager::getExternalText(const QString& key)
{
    return genericLocale() ? genericLocale()->getText(key) : QString();
}

} // namespace framework

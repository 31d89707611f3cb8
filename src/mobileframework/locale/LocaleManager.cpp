/*
 * Forwards to the generic locale layer and holds no state itself. getText() reads one fixed
 * bundle, while getExternalText() asks the installed source, which leads back to getText() when
 * that source is a GenericLocate.
 */
#include "mobileframework/locale/LocaleManager.h"

#include "framework/locale/LocaleManager.h"
#include "mobileframework/locale/GenericLocate.h"

namespace mobileframework {

using Generic = framework::LocaleManager;

void LocaleManager::addLanguage(const QString& code, const QString& description)
{
    // A source installed before the first language is kept, and later calls leave it alone.
    if (!Generic::genericLocale())
        Generic::setGenericLocale(std::make_unique<GenericLocate>());
    Generic::addLanguage(code, description);
}

void LocaleManager::setDefaultLanguage(const QString& code)
{
    Generic::setDefaultLanguage(code);
}

void LocaleManager::changeLanguage(const QString& code)
{
    Generic::changeLanguage(code);
}

framework::ResourceManager& LocaleManager::getResource()
{
    return Generic::getResource();
}

QString LocaleManager::getText(const QString& key)
{
    return getResource().getString(MOBILEFRAMEWORK_RESOURCES, key);
}

QString LocaleManager::getExternalText(const QString& key)
{
    return Generic::getExternalText(key);
}

} // namespace mobileframework

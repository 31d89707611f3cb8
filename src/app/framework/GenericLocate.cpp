/*
 * Looks each key up in the RESOURCES bundle of the resource manager that LocaleManager hands out.
 */
#include "app/framework/GenericLocate.h"

#include "app/framework/LocaleManager.h"

namespace app {

QString GenericLocate::getText(const QString& key) const
{
    return LocaleManager::getResource().getString(LocaleManager::RESOURCES, key);
}

} // namespace app

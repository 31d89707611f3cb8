/*
 * Forwards each key to LocaleManager, so both give the same text.
 */
#include "mobileframework/locale/GenericLocate.h"

#include "mobileframework/locale/LocaleManager.h"

namespace mobileframework {

QString GenericLocate::getText(const QString& key) const
{
    return LocaleManager::getText(key);
}

} // namespace mobileframework

#include "mobileframework/locale/Translator.h"

#include "framework/locale/LocaleManager.h"
#include "mobileframework/locale/LocaleManager.h"

#include <QCoreApplication>

namespace mobileframework {

Translator::Translator()
{
    QCoreApplication::installTranslator(this);
}

QString Translator::translate(const char* context, const char* key, const char*, int) const
{
    // Qt's own texts come with a context, and may be asked for on any thread.
    if (context)
        return {};
    for (const char* bundle : {"resources", LocaleManager::MOBILEFRAMEWORK_RESOURCES,
                               framework::LocaleManager::FRAMEWORK_RESOURCES}) {
        if (QString text = LocaleManager::getResource().getString(bundle, key); !text.isNull())
            return text;
    }
    qWarning("No bundle has the text \"%s\"", key);
    return {};
}

} // namespace mobileframework

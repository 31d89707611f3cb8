/*
 * Builds a new popup for each call. showKey() resolves its keys once and passes plain texts to
 * show(), so an open message keeps the wording it was opened with.
 */
#include "mobileframework/view/Message.h"

#include "framework/utils/Strings.h"
#include "mobileframework/displayobject/PopUp.h"
#include "mobileframework/locale/LocaleManager.h"

namespace mobileframework {

void Message::show(const QString& text, const QString& title)
{
    PopUp::create<Message>({{"text", text}, {"title", title}});
}

void Message::showKey(const QString& textKey, const QString& titleKey)
{
    show(LocaleManager::getExternalText(textKey),
         framework::Strings::isEmpty(titleKey) ? QString() : LocaleManager::getExternalText(titleKey));
}

} // namespace mobileframework

/*
 * Reuses the open busy popup if there is one, so calls do not stack up and one close() ends them
 * all.
 */
#include "mobileframework/view/WaitView.h"

#include "mobileframework/displayobject/PopUp.h"
#include "mobileframework/locale/LocaleManager.h"

namespace mobileframework {

void WaitView::show(const QString& text)
{
    auto* popup = PopUp::find<WaitView>();
    if (!popup)
        popup = PopUp::create<WaitView>();
    // Only a null text is replaced; an empty one is shown as it is.
    popup->m_text = text.isNull() ? LocaleManager::getText("waitview.executing") : text;
    emit popup->textChanged();
}

void WaitView::close()
{
    if (auto* popup = PopUp::find<WaitView>())
        PopUp::remove(popup);
}

} // namespace mobileframework

/*
 * Emits deletedConfirmed() when triggered. Without m_useConfirmation that happens at once; with
 * it, the signal is left to the callback handed to Confirmation::show().
 */
#include "mobileframework/components/DeleteMenuItem.h"

#include "mobileframework/components/Confirmation.h"
#include "mobileframework/locale/LocaleManager.h"

namespace mobileframework {

DeleteMenuItem::DeleteMenuItem(QObject* parent)
    : ViewMenuItem("menuDelete", LocaleManager::getText("delete"), "delete", parent)
{
}

void DeleteMenuItem::trigger(QQuickItem* anchor)
{
    if (!m_useConfirmation) {
        emit deletedConfirmed();
        return;
    }
    Confirmation::show(LocaleManager::getText("deleteconfirmation.text"), anchor, this,
                       [this](const ConfirmationEvent&) { emit deletedConfirmed(); });
}

} // namespace mobileframework

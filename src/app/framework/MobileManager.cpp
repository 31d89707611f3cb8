/*
 * Both overrides show the event's error text and do not call the handlers of the base class.
 */
#include "app/framework/MobileManager.h"

#include "mobileframework/view/ErrorView.h"

namespace app {

void MobileManager::onGetEntitiesError(const sqlite::EntitiesEvent& event)
{
    mobileframework::ErrorView::show(event.error);
}

void MobileManager::onGetDynamicEntitiesError(const sqlite::StatementEvent& event)
{
    mobileframework::ErrorView::show(event.error);
}

} // namespace app

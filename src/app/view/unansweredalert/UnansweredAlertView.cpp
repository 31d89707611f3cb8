/*
 * Answers go out in two steps. send() passes the flag to responseAll() and keeps the result as the
 * new flag, while confirm() passes it and leaves it as it is. A changed list clears the flag, and
 * the manager's alertsReplied closes the view.
 */
#include "app/view/unansweredalert/UnansweredAlertView.h"

#include "app/view/unansweredalert/UnansweredAlertManager.h"

namespace app {

UnansweredAlertView::UnansweredAlertView(QQuickItem* parent)
    : MainView(parent)
{
    const auto* manager = UnansweredAlertManager::getInstance();
    connect(manager, &UnansweredAlertManager::alertsReplied, this, &View::close);
    // What was confirmed was another list.
    connect(manager, &UnansweredAlertManager::entitiesChanged, this,
            [this] { setFirstConfirmationDone(false); });
}

void UnansweredAlertView::send()
{
    setFirstConfirmationDone(UnansweredAlertManager::getInstance()->responseAll(m_firstConfirmationDone));
}

void UnansweredAlertView::confirm() const
{
    UnansweredAlertManager::getInstance()->responseAll(m_firstConfirmationDone);
}

void UnansweredAlertView::setFirstConfirmationDone(bool done)
{
    m_firstConfirmationDone = done;
    emit firstConfirmationDoneChanged();
}

} // namespace app

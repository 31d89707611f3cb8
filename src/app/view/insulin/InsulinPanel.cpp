/*
 * Passes the manager's site on to the figure and the text, at completion and after each change. A
 * failed read leaves no injection, so each use of the site checks for one first.
 */
#include "app/view/insulin/InsulinPanel.h"

#include "app/framework/Errors.h"
#include "app/framework/LocaleManager.h"

namespace app {

InsulinPanel::InsulinPanel(std::unique_ptr<InjectionManager> manager, QQuickItem* parent)
    : QQuickItem(parent)
    , m_injectionManager(std::move(manager))
{
    connect(&LocaleManager::getResource(), &framework::ResourceManager::change, this,
            &InsulinPanel::siteTextChanged);
}

void InsulinPanel::componentComplete()
{
    // Loading waits until here because QML sets the body after construction, and placeMarker uses
    // it.
    QQuickItem::componentComplete();
    init();
}

void InsulinPanel::init()
{
    showingErrors([this] { m_injectionManager->loadInjection(); });
    placeMarker();
}

void InsulinPanel::changeSite()
{
    if (!m_injectionManager->injection()) {
        // Loading already applies the manager's rule, so a further step could skip a site.
        init();
        return;
    }
    showingErrors([this] { m_injectionManager->changeSite(); });
    placeMarker();
}

void InsulinPanel::placeMarker()
{
    if (!m_injectionManager->injection())
        return;
    m_body->mark(m_injectionManager->site());
    emit siteTextChanged();
}

QString InsulinPanel::siteText() const
{
    if (!m_injectionManager->injection())
        return "";
    return "<b>" + m_injectionManager->site().name().toHtmlEscaped() + "</b>";
}

} // namespace app

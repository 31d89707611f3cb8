/*
 * Filters the topics by their titles and opens the chosen one on the navigator held in the view's
 * data. The result is not kept: items() filters again at each read, and itemsChanged tells QML
 * when to read.
 */
#include "app/menu/tablet/LeftPanel.h"

#include "app/framework/LocaleManager.h"
#include "framework/utils/Strings.h"

using framework::Strings;

namespace app {

LeftPanel::LeftPanel(QQuickItem* parent)
    : View(parent)
{
    // A change of resources can alter the titles, and with them which topics match the search.
    connect(&LocaleManager::getResource(), &framework::ResourceManager::change, this,
            &LeftPanel::itemsChanged);
}

QVariantList LeftPanel::items() const
{
    QVariantList kept;
    for (const Topic& topic : Topic::all()) {
        if (Strings::isEmpty(m_filterExpression) || Strings::contains(topic.title(), m_filterExpression))
            kept.append(QVariant::fromValue(TabletMenuItem{topic}));
    }
    return kept;
}

void LeftPanel::search(const QString& text)
{
    m_filterExpression = text;
    emit itemsChanged();
}

void LeftPanel::openMenuOption(const TabletMenuItem& item) const
{
    item.topic.open(data().value<mobileframework::ViewNavigator*>());
}

} // namespace app

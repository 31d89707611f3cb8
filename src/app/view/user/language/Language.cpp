/*
 * Offers the languages and switches between them. The current code is read from the locale
 * resource at each call, and the resource's change signal tells QML to read it again.
 */
#include "app/view/user/language/Language.h"

#include "app/framework/Errors.h"
#include "app/framework/LocaleManager.h"
#include "app/view/user/food/FoodManager.h"
#include "app/view/user/meal/MealManager.h"
#include "framework/locale/LocaleManager.h"

namespace app {

Language::Language(QQuickItem* parent)
    : MainView(parent)
{
    connect(&LocaleManager::getResource(), &framework::ResourceManager::change, this,
            &Language::currentCodeChanged);
}

void Language::changeLanguage(const QString& code)
{
    showingErrors([&] {
        // The order matters: the meals are built in the current language, so init() must follow
        // the change. If the change throws, init() is not reached and the meals keep their texts.
        FoodManager::resetUnits();
        LocaleManager::changeLanguage(code);
        MealManager::init();
    });
}

QList<QObject*> Language::languages()
{
    const auto offered = framework::LocaleManager::languages();
    return {offered.begin(), offered.end()};
}

QString Language::currentCode()
{
    // Gives an empty text when the chain is empty.
    return LocaleManager::getResource().localeChain().value(0);
}

} // namespace app

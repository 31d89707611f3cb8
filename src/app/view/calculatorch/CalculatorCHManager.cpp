/*
 * Keeps the calculator's own copies of the shared foods, the list of those chosen, and the totals
 * over them. A quantity set on a food moves it into or out of the chosen list, and either way ends
 * in calculateTotals(). When the shared foods change, takeSharedFoods() makes new copies, carries
 * the chosen quantities over, and repeats the search and the sum.
 */
#include "app/view/calculatorch/CalculatorCHManager.h"

#include "app/framework/LocaleManager.h"
#include "app/model/User.h"
#include "app/view/calculatorch/Dose.h"
#include "app/view/user/food/FoodManager.h"
#include "framework/utils/Strings.h"
#include "mobileframework/view/Message.h"

using namespace framework;

namespace app {

CalculatorCHManager::CalculatorCHManager(QObject* parent)
    : QObject(parent)
{
    takeSharedFoods();
    connect(FoodManager::getInstance(), &FoodManager::entitiesChanged, this,
            &CalculatorCHManager::takeSharedFoods);
    // Queued, since the units are named anew only after the language has changed.
    connect(&app::LocaleManager::getResource(), &ResourceManager::change, this,
            &CalculatorCHManager::renewTexts, Qt::QueuedConnection);
}

// Asking has a side effect: each call that finds no ratio above 0 shows the message.
bool CalculatorCHManager::haveAllRequirements()
{
    if (User::current()->choinsulinratio() > 0)
        return true;
    mobileframework::Message::showKey("calculatorchmanager.mustfillgch");
    return false;
}

void CalculatorCHManager::search(const QString& text)
{
    // Kept so that takeSharedFoods() can run the same search over the new copies.
    m_filterExpression = Strings::isEmpty(text) ? QString() : text;
    const QString searchForm = CalculatorFood::searchForm(m_filterExpression);
    Entities found;
    for (const CalculatorFoodPtr& food : std::as_const(m_allFoods)) {
        if (food->matches(searchForm))
            found.append(food);
    }
    m_foods.setSource(std::move(found));
    emit foodsChanged();
}

void CalculatorCHManager::setQuantity(const CalculatorFoodPtr& food, int quantity)
{
    food->setQuantity(std::clamp(quantity, 0, food->maxQuantity()));
    if (food->quantity() > 0)
        addFood(food);
    else
        removeFood(food);
}

void CalculatorCHManager::addFood(const CalculatorFoodPtr& food)
{
    if (food->quantity() <= 0)
        return;
    // The food changed last stands last: with A and B chosen, a new quantity for A gives B, A. One
    // that is last already stays in place.
    if (m_selectedFoods.getLastEntity() != food) {
        m_selectedFoods.deleteEntity(food);
        m_selectedFoods.addEntity(food);
    }
    calculateTotals();
}

void CalculatorCHManager::removeFood(const CalculatorFoodPtr& food)
{
    food->setQuantity(0);
    m_selectedFoods.deleteEntity(food);
    calculateTotals();
}

void CalculatorCHManager::calculateTotals()
{
    // Quantities of 2 at 10.5 g and 1 at -3 g add up to 21, not 18.
    double grams = 0;
    // A food that claims grams below 0 takes nothing away from the others.
    for (const auto& food : m_selectedFoods.as<Food>())
        grams += food->quantity() * std::max(0.0, food->carbohydrates());
    m_totalCarbohydrates = Dose::toOneDecimal(grams);
    // The dose comes from the total that is shown, not from the raw sum, so the two figures agree.
    m_totalInsuline = Dose::forCarbohydrates(m_totalCarbohydrates, User::current()->choinsulinratio());
    emit totalsChanged();
}

QString CalculatorCHManager::totalCarbohydratesText() const
{
    return Dose::gramsText(m_totalCarbohydrates);
}

QString CalculatorCHManager::totalInsulineText() const
{
    return Dose::unitsText(m_totalInsuline);
}

void CalculatorCHManager::takeSharedFoods()
{
    m_allFoods.clear();
    if (const EntityListPtr& shared = FoodManager::getInstance()->entities()) {
        for (const auto& food : shared->as<Food>())
            m_allFoods.append(std::make_shared<CalculatorFood>(*food));
    }

    Entities chosen;
    for (const CalculatorFoodPtr& food : m_selectedFoods.as<CalculatorFood>()) {
        const CalculatorFoodPtr successor = successorOf(food);
        // This must happen before the next successorOf(), which passes over copies with a
        // quantity; otherwise two chosen namesakes could end up as one food.
        successor->setQuantity(food->quantity());
        successor->markAsAdded();
        chosen.append(successor);
    }
    m_selectedFoods.setSource(chosen);
    search(m_filterExpression);
    calculateTotals();
    // Comes last, so that listeners find the lists and totals already renewed.
    emit foodsReplaced();
}

// Finds the new copy that stands for a chosen food. Same name, unit and carbohydrates win at once;
// failing that, a single namesake is taken with its new carbohydrates. If Bread was chosen at 15 g
// and only Bread at 20 g exists now, the total counts 20. With Bread at 18 g and at 20 g the
// choice is open, so the old food stays, as it does when there is no namesake.
CalculatorFoodPtr CalculatorCHManager::successorOf(const CalculatorFoodPtr& chosen) const
{
    QList<CalculatorFoodPtr> namesakes;
    for (const CalculatorFoodPtr& food : m_allFoods) {
        if (food->quantity() > 0 || food->name() != chosen->name() || food->unitid() != chosen->unitid())
            continue;
        if (food->carbohydrates() == chosen->carbohydrates())
            return food;
        namesakes.append(food);
    }
    return namesakes.size() == 1 ? namesakes.first() : chosen;
}

void CalculatorCHManager::renewTexts()
{
    // No value changes here; the signals only make the views read their texts again.
    for (const EntityPtr& food : m_foods.visible() + m_selectedFoods.visible())
        emit food->changed();
    emit totalsChanged();
}

} // namespace app

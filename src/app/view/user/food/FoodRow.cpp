/*
 * Turns one food into the texts of a list row. setFood() and the locale resource both lead to
 * changed(), the signal that all three properties share, so QML rereads the texts when the food,
 * its values or the language change.
 */
#include "app/view/user/food/FoodRow.h"

#include "app/framework/LocaleManager.h"
#include "app/view/user/food/FoodManager.h"
#include "framework/locale/ResourceManager.h"
#include "framework/utils/Numbers.h"

namespace app {

FoodRow::FoodRow(QObject* parent)
    : QObject(parent)
{
    connect(&LocaleManager::getResource(), &framework::ResourceManager::change, this, &FoodRow::changed);
}

void FoodRow::setFood(QObject* food)
{
    // Drops only this row's connections; otherwise the food shown before would go on raising
    // changed().
    if (m_food)
        m_food->disconnect(this);
    m_food = qobject_cast<Food*>(food);
    if (m_food)
        connect(m_food, &framework::Entity::changed, this, &FoodRow::changed);
    emit changed();
}

QString FoodRow::label() const
{
    if (!m_food)
        return {};
    const QString name = qtTrId("foodview.list.itemrenderer.name") + ": " + m_food->name();
    // An unknown unit id and a blank description both end as an empty text, which leaves the label
    // with one line.
    const QString unit = FoodManager::getUnit(m_food->unitid()).value_or(Unit()).description.trimmed();
    return unit.isEmpty() ? name : name + '\r' + qtTrId("foodview.list.itemrenderer.unit") + ": " + unit;
}

QString FoodRow::amountText() const
{
    return m_food ? framework::Numbers::toDecimalText(m_food->carbohydrates()) : QString();
}

} // namespace app

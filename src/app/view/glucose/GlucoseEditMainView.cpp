/*
 * Feeds the fields of the reading editor from the Glucose held in the view's data and writes input
 * straight back to it, so there is no copy to merge on saving. The unit and the clock style come
 * from the current User, the meals from MealManager. The changed signal refreshes all of these
 * properties together, while the meter's result reaches the record through the getDataCompleted
 * signal of LifeScanUltraMini.
 */
#include "app/view/glucose/GlucoseEditMainView.h"

#include "app/model/User.h"
#include "app/view/bluetooth/BluetoothManager.h"
#include "app/view/bluetooth/LifeScanUltraMini.h"
#include "app/view/glucose/GlucoseEditView.h"
#include "app/view/user/insulinerate/InsulineRateManager.h"
#include "app/view/user/meal/MealManager.h"
#include "framework/utils/Strings.h"
#include "framework/utils/Times.h"

#include <cmath>

namespace app {

GlucoseEditMainView::GlucoseEditMainView(QQuickItem* parent)
    : MainView(parent)
    , m_lifeScanUltraMini(new LifeScanUltraMini(this))
{
    setActionBarVisible(false);
    connect(m_lifeScanUltraMini, &LifeScanUltraMini::getDataCompleted, this,
            &GlucoseEditMainView::readLifeScanUltraMiniData);
    connect(m_lifeScanUltraMini, &LifeScanUltraMini::readingChanged, this,
            &GlucoseEditMainView::readingMeterChanged);
}

void GlucoseEditMainView::componentComplete()
{
    MainView::componentComplete();
    connect(reading(), &Glucose::changed, this, &GlucoseEditMainView::changed);
    // On a tablet the settings, the unit and the language among them, can be opened over the editor.
    connect(this, &QQuickItem::visibleChanged, this, &GlucoseEditMainView::changed);
}

Glucose* GlucoseEditMainView::reading() const
{
    // The raw pointer outlives this temporary shared_ptr because the view's data still owns the
    // reading, so it must not be kept longer than that data.
    return GlucoseEditView::readingOf(data()).get();
}

QString GlucoseEditMainView::unit()
{
    return User::current()->getUnitDescription();
}

bool GlucoseEditMainView::isWholeValue() const
{
    // In mg/dl, 120 counts as whole and 120.5 does not, so the latter keeps its decimals.
    return User::current()->useMGDLUnit() && reading()->value() == std::trunc(reading()->value());
}

bool GlucoseEditMainView::use12HTimeSet()
{
    return User::current()->use12HTimeSet();
}

QVariantList GlucoseEditMainView::meals()
{
    QVariantList meals;
    for (const Meal& meal : MealManager::meals())
        meals.append(QVariant::fromValue(meal));
    return meals;
}

QVariant GlucoseEditMainView::meal() const
{
    // The meal's id serves as its position in the list; an id outside the list gives an invalid
    // QVariant.
    return meals().value(reading()->mealid());
}

void GlucoseEditMainView::setMeal(const QVariant& meal)
{
    reading()->setMeal(meal.value<Meal>());
    // Also for the same meal, since the field has just put the picked entry's text in place of ours.
    emit changed();
}

QString GlucoseEditMainView::mealName() const
{
    const QString name = reading()->meal().value_or(Meal()).description;
    return framework::Strings::isEmpty(name) ? qtTrId("listpicker.none") : name;
}

void GlucoseEditMainView::glucoseChange(double value)
{
    reading()->setValue(value);
    // Units that are already there, typed or proposed before, are kept when the value is
    // corrected. A value of zero stands for none and gets no proposal.
    if (value > 0 && reading()->insulineunits() == 0)
        reading()->setInsulineunits(InsulineRateManager::getDefaultInsulineUnits(value));
}

void GlucoseEditMainView::timeChange(QTime time)
{
    using framework::Times;
    // An invalid time is dropped, and a time whose ISO text equals the stored one never reaches
    // the setter, so an input that only echoes the record leaves it alone.
    if (time.isValid() && Times::toTimeISO(time) != Times::toTimeISO(reading()->timeAS()))
        reading()->setTimeAS(time);
}

bool GlucoseEditMainView::isReadingMeter() const
{
    return m_lifeScanUltraMini->isReading();
}

void GlucoseEditMainView::loadGlucoseMeterData()
{
    if (BluetoothManager::isSupported())
        m_lifeScanUltraMini->loadData();
}

void GlucoseEditMainView::readLifeScanUltraMiniData(const GlucoseMeterEvent& event)
{
    // The editor is disabled once Save has been tapped, and what the patient saw then is what must be stored.
    if (isEnabled())
        GlucoseEditView::takeMeterReading(*reading(), event);
}

} // namespace app

#include "app/view/meal/Step1.h"

#include "app/framework/Errors.h"
#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "app/view/bluetooth/BluetoothManager.h"
#include "app/view/user/meal/MealManager.h"
#include "mobileframework/view/Message.h"
#include "platform/Clock.h"

using framework::entityCast;

namespace app {

Step1::Step1(QQuickItem* parent)
    : Step(1, "meal/glucoseStep", parent)
{
    connect(&m_glucoseManager, &GlucoseManager::loadEntitySucessfull, this, &Step1::onLoadedGlucose);
    connect(&m_lifeScanUltraMini, &LifeScanUltraMini::getDataCompleted, this,
            &Step1::readLifeScanUltraMiniData);
    connect(&m_lifeScanUltraMini, &LifeScanUltraMini::readingChanged, this, &Step1::changed);
    connect(Lookups::instance(), &Lookups::mealsChanged, this, &Step1::mealNamesChanged);
}

void Step1::componentComplete()
{
    Step::componentComplete();
    // The settings may have been on top.
    connect(view(), &MealView::activeChanged, this, &Step1::changed);
    showingErrors([this] { m_glucoseManager.loadFromLast10Minutes(); });
}

void Step1::onLoadedGlucose()
{
    const auto reading = entityCast<Glucose>(m_glucoseManager.entity());
    m_value = reading->value();
    m_isTyped = false;
    m_mealid = reading->meal() ? reading->mealid() : 0;
    m_havePreviousGlucose = m_value != 0;
    emit changed();
    emit mealidChanged();
}

void Step1::enterValue(double value)
{
    m_value = value;
    m_isTyped = true;
    emit changed();
    emit nextStep();
}

void Step1::discard()
{
    m_glucoseManager.setEntity(nullptr);
    m_havePreviousGlucose = false;
    emit changed();
}

bool Step1::complete()
{
    if (!(m_value > 0) || m_mealid == 0) {
        mobileframework::Message::showKey("mealview.step1.mandatoryfields");
        return false;
    }
    auto reading = entityCast<Glucose>(m_glucoseManager.entity());
    if (!reading) {
        reading = std::make_shared<Glucose>();
        reading->markAsAdded();
        m_glucoseManager.setEntity(reading);
    }
    if (m_isTyped) {
        const QDateTime now = platform::Clock::now();
        reading->setDateAS(now.date());
        reading->setTimeAS(now.time());
    }
    reading->setValue(m_value);
    reading->setMealid(m_mealid);
    mealManager()->setGlucoseManager(&m_glucoseManager);
    return true;
}

void Step1::loadGlucoseMeterData()
{
    if (BluetoothManager::isSupported())
        m_lifeScanUltraMini.loadData();
}

void Step1::readLifeScanUltraMiniData(const GlucoseMeterEvent& event)
{
    // A late answer must not change the value under a dose that is being worked out; it stays in the diary.
    // So does a result that is not the glucose of now: older than ten minutes, or than a meal's reading.
    if (isCurrent()) {
        showingErrors([&] {
            const auto latest = GlucoseManager::findFromLast10Minutes();
            if (!latest || latest->rowid() != event.rowid) {
                mobileframework::Message::showKey("mealview.step1.meter.tooold");
                return;
            }
            m_glucoseManager.setEntity(latest);
            m_value = latest->value();
            m_isTyped = false;
            emit changed();
        });
    }
    wizard::MealManager::saveMeterReading(event.rowid);
}

QStringList Step1::mealNames()
{
    QStringList names;
    for (const Meal& meal : MealManager::meals())
        names.append(meal.id ? meal.description : qtTrId("mealview.step1.choose"));
    return names;
}

QString Step1::unit()
{
    return User::current()->getUnitDescription();
}

bool Step1::isWholeNumber() const
{
    return User::current()->useMGDLUnit() && m_value == std::floor(m_value);
}

} // namespace app

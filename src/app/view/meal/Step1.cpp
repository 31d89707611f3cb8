/*
 * Gathers the glucose value and the meal kind, and hands them to the wizard as one reading. A
 * reading found at the start or read from the meter sits in m_glucoseManager; typing a value
 * clears it, and complete() then makes a new one. When the wizard's manager refuses the reading,
 * onReadingRefused() empties the value, which blocks complete() until another is given.
 */
#include "app/view/meal/Step1.h"

#include "app/framework/Errors.h"
#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "app/view/bluetooth/BluetoothManager.h"
#include "app/view/calculatorch/Dose.h"
#include "app/view/glucose/GlucoseRow.h"
#include "app/view/user/meal/MealManager.h"
#include "mobileframework/view/Message.h"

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
    connect(mealManager(), &wizard::MealManager::readingRefused, this, &Step1::onReadingRefused);
    showingErrors([this] {
        // What this finds is taken up by onLoadedGlucose(), through the signal connected in the
        // constructor.
        m_glucoseManager.loadFromLast10Minutes();
        m_insulinRecorded = insulinRecorded();
    });
    emit changed();
}

void Step1::onLoadedGlucose()
{
    auto reading = entityCast<Glucose>(m_glucoseManager.entity());
    // A reading kept from before a change of unit reads as a glucose of this one.
    if (!reading->isAdded() && !Dose::isPossibleGlucose(reading->value(), User::current()->useMGDLUnit())) {
        m_refusal = wizard::MealManager::impossibleGlucoseText(reading->value());
        m_glucoseManager.setEntity(nullptr);
        m_value = 0;
        m_mealid = 0;
        m_havePreviousGlucose = false;
    } else {
        m_value = reading->value();
        // A reading without a meal gives 0, the entry that asks for a choice, and complete() does
        // not accept that.
        m_mealid = reading->meal() ? reading->mealid() : 0;
        m_havePreviousGlucose = m_value != 0;
    }
    emit changed();
    emit mealidChanged();
}

void Step1::onReadingRefused(const QString& reason)
{
    // The meal kind is kept, so only the value has to be given again.
    discard();
    m_value = 0;
    m_refusal = reason;
    emit changed();
}

QString Step1::notice() const
{
    QStringList lines{m_refusal, m_insulinRecorded};
    // Null and empty strings compare equal in Qt, so both are dropped and the joined text has no
    // blank line.
    lines.removeAll(QString());
    return lines.join('\n');
}

QString Step1::insulinRecorded()
{
    const auto latest = GlucoseManager::latestOfLast10Minutes();
    // Written as a negated comparison so that NaN counts as no insulin, like zero.
    if (!latest || !(latest->insulineunits() > 0))
        return {};
    return qtTrId("mealview.step1.insulinrecorded")
        .arg(Dose::unitsText(latest->insulineunits()), GlucoseRow::timeText(latest->timeAS()));
}

void Step1::enterValue(double value)
{
    if (!Dose::isPossibleGlucose(value, User::current()->useMGDLUnit())) {
        mobileframework::Message::show(wizard::MealManager::impossibleGlucoseText(value));
        m_value = 0;
        emit changed();
        return;
    }
    // The value typed is a reading of its own; the one found stays as it was stored.
    discard();
    m_value = value;
    emit changed();
    // This runs complete() through Step::onNextStep(), so a missing meal kind still holds the
    // wizard here, with the typed value kept.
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
    // No entity is left after discard() or a refusal. Marking the new reading as added frees it
    // from the ten-minute limit and makes save() stamp it with the current time.
    if (!reading) {
        reading = std::make_shared<Glucose>();
        reading->markAsAdded();
        m_glucoseManager.setEntity(reading);
    }
    reading->setValue(m_value);
    reading->setMealid(m_mealid);
    // Must come before checkReading(), which finds the reading through this manager and without it
    // returns false with no message.
    mealManager()->setGlucoseManager(&m_glucoseManager);
    return mealManager()->checkReading();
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
                // A temporary reading, not stored, that carries the meter's date and time to
                // isLaterThanNow(), so that the message can tell a time ahead of the clock from
                // one too old.
                Glucose result;
                result.setDateAS(event.date);
                result.setTimeAS(event.time);
                mobileframework::Message::showKey(GlucoseManager::isLaterThanNow(result)
                                                      ? "mealview.step1.meter.later"
                                                      : "mealview.step1.meter.tooold");
                // Leaves only the lambda, so the upload below still takes place.
                return;
            }
            // The meal kind already chosen on the screen is not replaced by the reading's own.
            m_glucoseManager.setEntity(latest);
            m_value = latest->value();
            m_refusal.clear();
            emit changed();
        });
    }
    // The meter's row is uploaded whether or not the wizard took its value up.
    wizard::MealManager::saveMeterReading(event.rowid);
}

QStringList Step1::mealNames()
{
    QStringList names;
    // Here the name means the meal kinds' manager of namespace app, not the wizard's. The kind
    // with id 0 is shown as the request to choose.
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
    // With mg/dL, 110 is whole and 110.5 is not; with the other unit the answer is false even for
    // 6.
    return User::current()->useMGDLUnit() && m_value == std::floor(m_value);
}

} // namespace app

/*
 * Holds what the wizard's steps share, and turns a reading and the foods' totals into a stored
 * dose. setFoods() works out the meal and correction units, and save() writes their sum into the
 * reading, then stores and uploads it once the network slot has been switched. Both first pass
 * checkReading(), which sends the wizard back to step 1 when the reading is refused. The reading
 * itself lives in the glucose manager that the first step hands over.
 */
#include "app/view/meal/MealManager.h"

#include "app/framework/Errors.h"
#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "app/view/calculatorch/Dose.h"
#include "app/view/glucose/GlucoseManager.h"
#include "app/view/user/UserManager.h"
#include "framework/utils/Numbers.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "slotswitcher/SlotSwitcher.h"
#include "sqlite/SQLiteManager.h"

using sqlite::SQLiteManager;

namespace app::wizard {
namespace {

/// The work outlives the wizard. The slot is not given back: the application does so when it becomes
/// inactive.
void onDedicatedSlot(const std::function<void()>& work)
{
    // No parent owns the switcher; its own callback releases it, with deleteLater() because that
    // callback was handed to the switcher's own method.
    auto* switcher = new slotswitcher::SlotSwitcher(platform::Device::runScope());
    switcher->switchDedicatedNetworkSlot(switcher, [switcher, work] {
        switcher->deleteLater();
        work();
    });
}

bool storeAndUpload(const std::shared_ptr<Glucose>& reading)
{
    return succeeded(SQLiteManager::saveEntity(reading, {.syncCloud = true}));
}

/// While the wizard was open, the diary may have edited or deleted the row of a reused reading.
void catchUpWithRow(Glucose& reading)
{
    // A reading still to be added has no row to compare with.
    if (reading.isAdded())
        return;
    if (const auto stored = MealManager::storedReading(reading.rowid())) {
        // Just these two fields follow the row; the value, the meal kind and the dose stay as the
        // wizard set them.
        reading.setNotes(stored->notes());
        reading.setPostprandial(stored->postprandial());
    } else {
        // The row has gone, so the reading is to be saved as a new one.
        reading.markAsAdded();
    }
}

} // namespace

void MealManager::setCurrentStep(int step)
{
    m_currentStep = step;
    emit currentStepChanged();
}

std::shared_ptr<Glucose> MealManager::reading() const
{
    return m_glucoseManager ? framework::entityCast<Glucose>(m_glucoseManager->entity()) : nullptr;
}

bool MealManager::setFoods(double carbohydrates, double mealUnits)
{
    // A running save shares this same reading object with its callback, so a change now would
    // alter what gets stored.
    if (m_isSaving || !checkReading())
        return false;
    reading()->setCarbohydrates(carbohydrates);
    // The meal's units stand alone here until save() replaces them with the total: 4 for the meal
    // and 1.5 for the correction are stored as 5.5.
    reading()->setInsulineunits(mealUnits);
    m_mealUnits = mealUnits;
    m_correctionUnits = getCorrectionInsulinUnits(*reading());
    emit doseChanged();
    return true;
}

bool MealManager::checkReading()
{
    if (!reading())
        return false;
    const Glucose& glucose = *reading();
    const auto user = User::current();
    QString reason;
    // The value is checked before the age. A reading marked as added has no age limit, since
    // save() gives it the time of saving.
    if (!Dose::isPossibleGlucose(glucose.value(), user->useMGDLUnit()))
        reason = impossibleGlucoseText(glucose.value());
    else if (!glucose.isAdded() && !GlucoseManager::isOfLast10Minutes(glucose))
        reason = qtTrId("mealview.step1.expired");
    if (reason.isNull())
        return true;
    // Step1 lets go of the reading on this signal, so neither glucose nor reading() may be used
    // after it.
    emit readingRefused(reason);
    setCurrentStep(1);
    return false;
}

QString MealManager::impossibleGlucoseText(double value)
{
    return qtTrId("mealview.step1.impossible")
        .arg(framework::Numbers::toDecimalText(value), User::current()->getUnitDescription());
}

double MealManager::totalUnits() const
{
    return Dose::toOneDecimal(m_mealUnits + m_correctionUnits);
}

double MealManager::getCorrectionInsulinUnits(const Glucose& reading)
{
    const auto user = User::current();
    return Dose::forCorrection(reading.value(), UserManager::objectivesOf(*user).second,
                               user->correctionfactor());
}

void MealManager::save()
{
    if (m_isSaving || !checkReading())
        return;
    // Set before the switch is asked for, so that a second call is turned away while the first
    // still waits.
    setSaving(true);
    // A reading of the wizard's own is the glucose of the meal, whenever its value was typed.
    if (reading()->isAdded()) {
        const QDateTime now = platform::Clock::now();
        reading()->setDateAS(now.date());
        reading()->setTimeAS(now.time());
    }
    reading()->setInsulineunits(totalUnits());
    // The shared pointer keeps the reading alive if the wizard closes during the switch; the
    // QPointer then turns null, and only the signals are skipped.
    onDedicatedSlot([self = QPointer(this), reading = reading()] {
        const bool isStored = showingErrors([&] { catchUpWithRow(*reading); }) && storeAndUpload(reading);
        if (!self)
            return;
        // The saving flag stays set after a success, so the same meal cannot be saved again while
        // the screen closes.
        if (isStored)
            emit self->finished();
        else
            self->setSaving(false);
    });
}

void MealManager::saveMeterReading(int rowid)
{
    // From the row, since the wizard's own record may hold an unconfirmed dose by the end of the switch.
    onDedicatedSlot([rowid] {
        showingErrors([rowid] {
            if (const auto reading = storedReading(rowid)) {
                reading->markAsModified();
                storeAndUpload(reading);
            }
        });
    });
}

std::shared_ptr<Glucose> MealManager::storedReading(int rowid)
{
    // In SQLite the star leaves out the implicit rowid, so it is asked for by name.
    const auto rows = SQLiteManager::getEntitiesFromSQL(
        Glucose::staticType(), "select rowid, * from Glucose where rowid = ?", {rowid});
    return framework::entityCast<Glucose>(rows->getFirstEntity());
}

void MealManager::setSaving(bool isSaving)
{
    m_isSaving = isSaving;
    emit savingChanged();
}

} // namespace app::wizard

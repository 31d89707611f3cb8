#pragma once

#include <QObject>

#include <memory>

namespace app {
class Glucose;
class GlucoseManager;
class InjectionManager;
} // namespace app

namespace app::wizard {

/// What the steps of one meal wizard share: the step shown, the reading, its dose, and the save.
///
/// The meal kinds' manager has a header of this name too, so this class must stay unknown to QML.
class MealManager : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// 1 to 4.
    int currentStep() const { return m_currentStep; }
    void setCurrentStep(int step);

    /// Its entity is the reading. The first step hands it over.
    void setGlucoseManager(GlucoseManager* manager) { m_glucoseManager = manager; }
    /// None until the first step has been left.
    std::shared_ptr<Glucose> reading() const;
    /// The third step hands it over.
    InjectionManager* injectionManager() const { return m_injectionManager; }
    void setInjectionManager(InjectionManager* manager) { m_injectionManager = manager; }

    /// Puts the foods' totals into the reading, and works out the dose. Nothing else changes the dose, so the
    /// save stores what the summary shows. False when the reading is refused (see checkReading()).
    bool setFoods(double carbohydrates, double mealUnits);
    double mealUnits() const { return m_mealUnits; }
    double correctionUnits() const { return m_correctionUnits; }
    double totalUnits() const;
    /// The units for a value above the patient's upper objective.
    static double getCorrectionInsulinUnits(const Glucose& reading);

    /// Whether a dose may still be worked out from the reading: one taken up from the diary or the meter
    /// must still be of the last ten minutes, and any must be a glucose of the unit in force. Otherwise the
    /// wizard goes back to the first step, with readingRefused().
    bool checkReading();

    /// Stores and uploads the reading with the total units, even should the screen be left meanwhile. A
    /// failure is shown, and the wizard stays as it is.
    void save();
    bool isSaving() const { return m_isSaving; }
    void cancel() { emit finished(); }

    /// Says that the value cannot be a glucose of the unit in force, and asks for it again.
    static QString impossibleGlucoseText(double value);

    /// Uploads the reading that a meter read has stored in that row. A failure is shown.
    static void saveMeterReading(int rowid);
    /// None when the row has gone. Throws SQLError.
    static std::shared_ptr<Glucose> storedReading(int rowid);

signals:
    void currentStepChanged();
    void doseChanged();
    void savingChanged();
    /// The reading is no glucose to dose from, for that reason.
    void readingRefused(const QString& reason);
    /// Saved or cancelled: the screen is to close.
    void finished();

private:
    void setSaving(bool isSaving);

    int m_currentStep = 1;
    GlucoseManager* m_glucoseManager = nullptr;
    InjectionManager* m_injectionManager = nullptr;
    double m_mealUnits = 0;
    double m_correctionUnits = 0;
    bool m_isSaving = false;
};

} // namespace app::wizard

#pragma once

#include "app/view/bluetooth/LifeScanUltraMini.h"
#include "app/view/glucose/GlucoseManager.h"
#include "app/view/meal/Step.h"

namespace app {

/// The glucose value and the meal kind: typed, read from the meter, or those of a reading of the last ten
/// minutes. A reading found or read keeps the time it was taken; a typed value is a reading of its own, and
/// leaves the one found as it is.
class Step1 : public app::Step {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value MEMBER m_value NOTIFY changed)
    Q_PROPERTY(int mealid MEMBER m_mealid NOTIFY mealidChanged)
    /// By meal kind; the first asks for a choice.
    Q_PROPERTY(QStringList mealNames READ mealNames NOTIFY mealNamesChanged)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)
    /// Which of the two value inputs serves.
    Q_PROPERTY(bool wholeNumber READ isWholeNumber NOTIFY changed)
    Q_PROPERTY(bool havePreviousGlucose MEMBER m_havePreviousGlucose NOTIFY changed)
    Q_PROPERTY(bool readingMeter READ isReadingMeter NOTIFY changed)
    /// What the patient must know about the glucose of now: insulin recorded with it, or why the reading
    /// found, or the one taken up, is no glucose to dose from. Empty when there is nothing.
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
public:
    explicit Step1(QQuickItem* parent = nullptr);

    /// Takes a typed value, and tries to go on.
    Q_INVOKABLE void enterValue(double value);
    /// Lets go of the reading found, so that the value and the meal kind make a new one.
    Q_INVOKABLE void discard();
    Q_INVOKABLE void loadGlucoseMeterData();

signals:
    void changed();
    void mealidChanged();
    void mealNamesChanged();

protected:
    void componentComplete() override;
    bool complete() override;

private:
    static QStringList mealNames();
    static QString unit();
    bool isWholeNumber() const;
    bool isReadingMeter() const { return m_lifeScanUltraMini.isReading(); }
    QString notice() const;
    void onLoadedGlucose();
    void onReadingRefused(const QString& reason);
    /// The insulin recorded with the latest reading of the last ten minutes, if any. Throws SQLError.
    static QString insulinRecorded();
    void readLifeScanUltraMiniData(const GlucoseMeterEvent& event);

    GlucoseManager m_glucoseManager;
    LifeScanUltraMini m_lifeScanUltraMini;
    double m_value = 0;
    int m_mealid = 0;
    bool m_havePreviousGlucose = false;
    /// Why the reading found, or the one taken up, is no glucose to dose from.
    QString m_refusal;
    /// Stays while the wizard is open: a fresh result does not undo an injection.
    QString m_insulinRecorded;
};

} // namespace app

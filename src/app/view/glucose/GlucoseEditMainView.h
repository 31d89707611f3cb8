#pragma once

#include "app/framework/MainView.h"
#include "app/model/Glucose.h"

namespace app {

class LifeScanUltraMini;
struct GlucoseMeterEvent;

/// The first tab of the reading editor: every field but the notes, and the button that reads the meter.
class GlucoseEditMainView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* reading READ reading NOTIFY changed)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)
    /// Whether the value is shown and typed without decimals: in mg/dl, unless that would hide some.
    Q_PROPERTY(bool wholeValue READ isWholeValue NOTIFY changed)
    Q_PROPERTY(bool use12HTimeSet READ use12HTimeSet NOTIFY changed)
    Q_PROPERTY(QVariantList meals READ meals NOTIFY changed)
    Q_PROPERTY(QVariant meal READ meal WRITE setMeal NOTIFY changed)
    Q_PROPERTY(QString mealName READ mealName NOTIFY changed)
    Q_PROPERTY(bool readingMeter READ isReadingMeter NOTIFY readingMeterChanged)
public:
    explicit GlucoseEditMainView(QQuickItem* parent = nullptr);

    /// Takes a typed value, and proposes the insulin of its band to a reading that has none.
    Q_INVOKABLE void glucoseChange(double value);
    /// Takes what the time input shows, which is a change only when it is another minute.
    Q_INVOKABLE void timeChange(QTime time);
    Q_INVOKABLE void loadGlucoseMeterData();

signals:
    void changed();
    void readingMeterChanged();

protected:
    void componentComplete() override;

private:
    Glucose* reading() const;
    static QString unit();
    bool isWholeValue() const;
    static bool use12HTimeSet();
    static QVariantList meals();
    QVariant meal() const;
    void setMeal(const QVariant& meal);
    QString mealName() const;
    bool isReadingMeter() const;
    void readLifeScanUltraMiniData(const GlucoseMeterEvent& event);

    LifeScanUltraMini* m_lifeScanUltraMini;
};

} // namespace app

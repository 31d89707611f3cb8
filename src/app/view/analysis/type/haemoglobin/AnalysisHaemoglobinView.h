#pragma once

#include "app/view/analysis/AnalysisTypeBase.h"
#include "app/view/analysis/type/haemoglobin/AnalysisHaemoglobinManager.h"

namespace app {

/// The estimated HbA1c and the average glucose of a period.
class AnalysisHaemoglobinView : public app::AnalysisTypeBase {
    Q_OBJECT
    QML_ELEMENT
    /// With two decimals at most; "0" without readings.
    Q_PROPERTY(QString hbA1C READ hbA1C NOTIFY resultChanged)
    Q_PROPERTY(QString average READ average NOTIFY resultChanged)
    /// Whether the period is known to have no reading.
    Q_PROPERTY(bool empty READ isEmpty NOTIFY resultChanged)
public:
    explicit AnalysisHaemoglobinView(QQuickItem* parent = nullptr);

protected:
    void analyse(QDate start, QDate end) override;

private:
    QString hbA1C() const;
    QString average() const;
    bool isEmpty() const;

    AnalysisHaemoglobinManager m_analysisHbA1CManager;
    AnalysisHaemoglobinManager m_analysisAverageBloodGlucoseManager;
};

} // namespace app

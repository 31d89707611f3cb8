#pragma once

#include "app/view/analysis/AnalysisTypeBase.h"
#include "app/view/analysis/type/glucoserate/AnalysisGlucoseRateManager.h"
#include "mobileframework/components/charts/LinearAxis.h"

namespace app {

/// The readings of a period as a line, each at its position in the order of time.
class AnalysisGlucoseRateView : public app::AnalysisTypeBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY resultChanged)
    /// Every answer moves it back to the first readings.
    Q_PROPERTY(mobileframework::LinearAxis* linearAxis MEMBER m_linearAxis REQUIRED)
    Q_PROPERTY(int viewportMax READ viewportMax CONSTANT)
public:
    explicit AnalysisGlucoseRateView(QQuickItem* parent = nullptr);

    /// The day of the reading there, as "2024 - May - 07"; empty where there is none.
    Q_INVOKABLE QString labelOf(double position) const;
    /// The reading's value, day and time, as markup.
    Q_INVOKABLE QString dataTipOf(const QVariantMap& row) const;

protected:
    void analyse(QDate start, QDate end) override { m_analysisManager.getGlucoseRate(start, end); }

private:
    QVariantList rows() const { return m_analysisManager.rows(); }
    /// The last position in sight at first.
    static int viewportMax() { return 40; }

    AnalysisGlucoseRateManager m_analysisManager;
    mobileframework::LinearAxis* m_linearAxis = nullptr;
};

} // namespace app

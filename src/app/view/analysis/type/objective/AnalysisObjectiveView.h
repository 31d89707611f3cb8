#pragma once

#include "app/view/analysis/AnalysisTypeBase.h"
#include "app/view/analysis/type/objective/AnalysisObjectiveManager.h"

namespace app {

/// The shares of a period's readings above, below and inside the patient's objective, as a pie.
class AnalysisObjectiveView : public app::AnalysisTypeBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList slices READ slices NOTIFY resultChanged)
    /// The range of the inside slice; empty without slices.
    Q_PROPERTY(QString objective READ objective NOTIFY resultChanged)
public:
    explicit AnalysisObjectiveView(QQuickItem* parent = nullptr);

    /// "25 %".
    Q_INVOKABLE QString labelOf(const QVariantMap& slice) const;

protected:
    void analyse(QDate start, QDate end) override { m_analysisManager.getObjective(start, end); }
    /// That of the filter bar.
    std::pair<QDate, QDate> openingPeriod() const override;

private:
    QVariantList slices() const { return m_analysisManager.rows(); }
    QString objective() const;

    AnalysisObjectiveManager m_analysisManager;
};

} // namespace app

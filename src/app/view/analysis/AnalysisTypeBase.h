#pragma once

#include "app/framework/MainView.h"
#include "app/view/glucose/GlucoseFilter.h"

namespace app {

/// The base of the analysis screens, which analyse a period at every activation and at every change of their
/// filter bar.
class AnalysisTypeBase : public app::MainView {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(app::GlucoseFilter* glucoseFilter MEMBER m_glucoseFilter REQUIRED)
    /// The patient's glucose unit.
    Q_PROPERTY(QString unit READ unit NOTIFY resultChanged)
public:
    using MainView::MainView;

signals:
    void resultChanged();

protected:
    virtual void analyse(QDate start, QDate end) = 0;
    /// What an activation analyses: the whole current month.
    virtual std::pair<QDate, QDate> openingPeriod() const;

    const GlucoseFilter* glucoseFilter() const { return m_glucoseFilter; }
    static QString unit();

    void componentComplete() override;
    void viewActivate() override;

private:
    GlucoseFilter* m_glucoseFilter = nullptr;
};

} // namespace app

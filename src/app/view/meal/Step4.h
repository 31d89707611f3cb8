#pragma once

#include "app/view/meal/Step.h"

namespace app {

/// The summary, with save and cancel.
class Step4 : public app::Step {
    Q_OBJECT
    QML_ELEMENT
    /// The texts of the rows: value, meal, carbohydrates, mealUnits, correction, site, and as markup
    /// totalUnits.
    Q_PROPERTY(QVariantMap summary MEMBER m_summary NOTIFY summaryChanged)
public:
    explicit Step4(QQuickItem* parent = nullptr);

    Q_INVOKABLE void save() { mealManager()->save(); }
    Q_INVOKABLE void cancel() { mealManager()->cancel(); }

signals:
    void summaryChanged();

protected:
    void componentComplete() override;

private:
    void summarise();

    QVariantMap m_summary;
};

} // namespace app

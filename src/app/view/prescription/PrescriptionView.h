#pragma once

#include "app/framework/IconMenuView.h"

namespace app {

/// The menu of the four kinds of prescription, and the way to the care team's open questions.
class PrescriptionView : public app::IconMenuView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PrescriptionView(QQuickItem* parent = nullptr);

    Q_INVOKABLE void openUnansweredAlerts();
};

} // namespace app

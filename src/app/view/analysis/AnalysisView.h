#pragma once

#include "app/framework/IconMenuView.h"

namespace app {

/// The menu of the three analyses.
class AnalysisView : public app::IconMenuView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AnalysisView(QQuickItem* parent = nullptr);
};

} // namespace app

#pragma once

#include "app/view/insulin/InsulinPanel.h"
#include "app/view/insulin/RapidInsulinManager.h"

namespace app {

/// The panel of the rapid-acting insulin's site.
class RapidInsulin : public app::InsulinPanel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RapidInsulin(QQuickItem* parent = nullptr)
        : InsulinPanel(std::make_unique<RapidInsulinManager>(), parent)
    {
    }
};

} // namespace app

#pragma once

#include "app/view/insulin/InsulinPanel.h"
#include "app/view/insulin/LongInsulinManager.h"

namespace app {

/// The panel of the long-acting insulin's site.
class LongInsulin : public app::InsulinPanel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LongInsulin(QQuickItem* parent = nullptr)
        : InsulinPanel(std::make_unique<LongInsulinManager>(), parent)
    {
    }
};

} // namespace app

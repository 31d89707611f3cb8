#pragma once

#include "app/view/user/band/BandEditView.h"

namespace app {

/// Edits the bounds and the units of one insulin band.
class InsulineRateEditView : public app::BandEditView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit InsulineRateEditView(QQuickItem* parent = nullptr);
};

} // namespace app

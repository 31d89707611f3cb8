#pragma once

#include "app/view/user/band/BandEditView.h"

namespace app {

/// Edits the bounds and the colour of one glucose band.
class GlucoseRateEditView : public app::BandEditView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GlucoseRateEditView(QQuickItem* parent = nullptr);
};

} // namespace app

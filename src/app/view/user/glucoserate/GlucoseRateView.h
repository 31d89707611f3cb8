#pragma once

#include "app/view/user/band/BandView.h"

namespace app {

/// The list of the glucose bands.
class GlucoseRateView : public app::BandView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QObject* selectedGlucoseRate READ editableEntity WRITE setEditableEntity NOTIFY editableEntityChanged)
public:
    explicit GlucoseRateView(QQuickItem* parent = nullptr);

    /// Of a band's 24-bit value.
    Q_INVOKABLE static QColor colorOf(int rgb) { return QColor::fromRgb(rgb); }
};

} // namespace app

#pragma once

#include "app/view/user/band/BandView.h"

namespace app {

/// The list of the insulin bands.
class InsulineRateView : public app::BandView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* selectedInsulineRate READ editableEntity WRITE setEditableEntity NOTIFY
                   editableEntityChanged)
public:
    explicit InsulineRateView(QQuickItem* parent = nullptr);
};

} // namespace app

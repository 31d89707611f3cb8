#pragma once

#include "mobileframework/view/View.h"

namespace app {

/// What the tablet's right pane shows until a topic is opened.
class RightPanel : public mobileframework::View {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RightPanel(QQuickItem* parent = nullptr);
};

} // namespace app

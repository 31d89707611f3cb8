#pragma once

#include "app/framework/IconMenuView.h"

namespace app {

/// The settings hub. It edits nothing itself.
class UserView : public app::IconMenuView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit UserView(QQuickItem* parent = nullptr);
};

} // namespace app

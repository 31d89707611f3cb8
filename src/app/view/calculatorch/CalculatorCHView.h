#pragma once

#include "app/framework/MainView.h"

namespace app {

/// The carbohydrate calculator on a screen of its own.
class CalculatorCHView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
public:
    using MainView::MainView;
};

} // namespace app

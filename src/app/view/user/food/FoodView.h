#pragma once

#include "app/framework/MainView.h"
#include "app/view/user/food/FoodManager.h"

namespace app {

/// The care service's food table, to read only.
class FoodView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(app::FoodManager* foodManager MEMBER m_foodManager CONSTANT)
    Q_PROPERTY(QObject* selectedFood READ editableEntity WRITE setEditableEntity NOTIFY editableEntityChanged)
public:
    using MainView::MainView;

private:
    FoodManager* m_foodManager = FoodManager::getInstance();
};

} // namespace app

#pragma once

#include "app/framework/MainView.h"
#include "app/framework/MobileManager.h"

namespace app {

/// What the lists of the glucose bands and of the insulin bands share. Its layout is a BandList.
class BandView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(app::MobileManager* manager MEMBER m_bands CONSTANT)
    Q_PROPERTY(QString unitDescription READ unitDescription CONSTANT)
protected:
    BandView(MobileManager* manager, const mobileframework::ViewClass& editView,
             const framework::EntityType& entityType, QQuickItem* parent);

private:
    static QString unitDescription();

    MobileManager* m_bands;
};

} // namespace app

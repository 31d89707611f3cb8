/*
 * Sets up a list of bands from the manager, edit view and entity type that a subclass passes in.
 */
#include "app/view/user/band/BandView.h"

#include "app/model/User.h"

namespace app {

BandView::BandView(MobileManager* manager, const mobileframework::ViewClass& editView,
                   const framework::EntityType& entityType, QQuickItem* parent)
    : MainView(parent)
    , m_bands(manager)
{
    setManager(manager);
    setEditView(editView, entityType);
    setUseMenu(true);
    setDestructionPolicy(DestructionPolicy::Auto);
    // The entity chosen for editing may belong to the list that has just been replaced, so the
    // choice is dropped.
    connect(manager, &MobileManager::entitiesChanged, this, [this] { setEditableEntity(nullptr); });
}

QString BandView::unitDescription()
{
    return User::current()->getUnitDescription();
}

} // namespace app

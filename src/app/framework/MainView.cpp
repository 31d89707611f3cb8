/*
 * Links a list screen to its edit screen. The signals for Add, Edit and Delete lead to a new
 * record or to the marked one, and edit() pushes the edit screen with the manager and that record.
 * setManager() and setEditView() must therefore have run before these signals come. The marked
 * record is shared with the list, so changes made in the editor are changes to the list's record.
 */
#include "app/framework/MainView.h"

#include "app/Main.h"
#include "app/framework/Errors.h"
#include "mobileframework/Layouts.h"
#include "platform/Device.h"
#include "sqlite/SQLiteManager.h"

using sqlite::MobileEntity;

namespace app {

MainView::MainView(QQuickItem* parent)
    : mobileframework::MainView(parent)
{
    setTitle(Main::getApplicationName());
    connect(this, &MainView::entityAdd, this, &MainView::addNewEntity);
    connect(this, &MainView::entityEdit, this, [this] { edit(selectedEntity()); });
    connect(this, &MainView::entityDelete, this, &MainView::deleteSelectedEntity);
}

void MainView::componentComplete()
{
    mobileframework::MainView::componentComplete();
    m_btnBackButton = mobileframework::Layouts::create("BackButton", this);
    connect(m_btnBackButton, SIGNAL(clicked()), this, SLOT(onBackButtonClicked()));
    // A tap on the button disables it; without this it would stay dead on a screen that is still
    // open when the device becomes active again.
    connect(&platform::Device::current(), &platform::Device::activate, this,
            [this] { m_btnBackButton->setEnabled(true); });
    // A value set before this point was only remembered, as there was no button yet.
    setUseBackButton(m_useBackButton);
}

void MainView::setUseBackButton(bool use)
{
    if (m_btnBackButton) {
        m_btnBackButton->setVisible(use);
        setNavigationContent(use ? m_btnBackButton : nullptr);
    }
    // Only the signal depends on a change; the button above is set up each time, which
    // componentComplete() needs when it passes the current value.
    if (std::exchange(m_useBackButton, use) != use)
        emit useBackButtonChanged();
}

void MainView::setManager(sqlite::MobileManager* manager)
{
    m_manager = manager;
    // No row of a new list is marked, though an editor may keep the old record alive.
    connect(manager, &sqlite::MobileManager::entitiesChanged, this, [this] { setEditableEntity(nullptr); });
}

void MainView::setEditView(const mobileframework::ViewClass& editView,
                           const framework::EntityType& entityType)
{
    m_editView = editView;
    m_entityType = &entityType;
}

void MainView::onBackButtonClicked()
{
    m_btnBackButton->setEnabled(false);
    close();
}

void MainView::onBackKeyPressed()
{
    if (m_useBackButton)
        mobileframework::MainView::onBackKeyPressed();
}

void MainView::addNewEntity()
{
    // The cast is unchecked, so the class given to setEditView() must derive from MobileEntity.
    const auto entity = std::static_pointer_cast<MobileEntity>(m_entityType->create());
    entity->markAsAdded();
    edit(entity);
}

void MainView::edit(const sqlite::MobileEntityPtr& entity)
{
    if (!entity)
        return;
    EditData data = getData();
    data.entity = entity;
    navigator()->pushView(m_editView, QVariant::fromValue(data));
}

sqlite::MobileEntityPtr MainView::selectedEntity() const
{
    auto* selected = qobject_cast<MobileEntity*>(editableEntity());
    // Shares ownership with the pointers that already hold the record; a new shared pointer made
    // from the raw one would delete it a second time.
    return selected ? std::static_pointer_cast<MobileEntity>(selected->shared_from_this()) : nullptr;
}

void MainView::deleteSelectedEntity()
{
    const auto entity = selectedEntity();
    if (!entity)
        return;
    // The local pointer keeps the record alive once the list has let go of it.
    if (m_manager->entities())
        m_manager->entities()->deleteEntity(entity);
    // A record whose insert failed has no row, and saving it would make one.
    if (entity->markAsDeleted())
        succeeded(sqlite::SQLiteManager::saveEntity(entity));
    // Runs even if the deletion failed, so that a row which is still stored can show up again.
    m_manager->refresh();
    setEditableEntity(nullptr);
}

} // namespace app

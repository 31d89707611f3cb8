/*
 * Wires the Add, Edit and Delete items to the screen's signals, and keeps the last two enabled
 * only while there is a record to act on. Resizes and shows both lead to reportOrientation(), and
 * entering a window with valid data emits navigate().
 */
#include "mobileframework/view/MainView.h"

#include "mobileframework/Layouts.h"
#include "mobileframework/components/DeleteMenuItem.h"
#include "mobileframework/locale/LocaleManager.h"

#include <QQmlProperty>

namespace mobileframework {

MainView::MainView(QQuickItem* parent)
    : View(parent)
    , m_editItem(new ViewMenuItem("menuEdit", LocaleManager::getText("edit"), "edit", this))
    , m_deleteItem(new DeleteMenuItem(this))
{
    // View's default would discard a covered screen and build it anew.
    setDestructionPolicy(DestructionPolicy::Never);

    auto* addItem = new ViewMenuItem("menuAdd", LocaleManager::getText("add"), "add", this);
    m_editItem->setEnabled(false);
    m_deleteItem->setEnabled(false);
    m_deleteItem->setUseConfirmation(m_deleteConfirmation);
    connect(addItem, &ViewMenuItem::clicked, this, &MainView::entityAdd);
    connect(m_editItem, &ViewMenuItem::clicked, this, &MainView::entityEdit);
    connect(m_deleteItem, &DeleteMenuItem::deletedConfirmed, this, &MainView::entityDelete);
    setViewMenuItems({addItem, m_editItem, m_deleteItem});
}

MainView::~MainView()
{
    // A manager among the children may take the record with it, when this class is already gone.
    disconnect(m_entityWatch);
}

void MainView::setUseMenu(bool use)
{
    // The signal is the one that hasViewMenu notifies with, since that property depends on
    // viewMenuItems(), which this flag switches.
    if (std::exchange(m_useMenu, use) != use)
        emit viewMenuItemsChanged();
}

void MainView::setDeleteConfirmation(bool ask)
{
    m_deleteItem->setUseConfirmation(ask);
    if (std::exchange(m_deleteConfirmation, ask) != ask)
        emit deleteConfirmationChanged();
}

void MainView::setEditableEntity(QObject* entity)
{
    // The new record is stored before anything else, so slots and the items' handlers already see
    // it.
    if (std::exchange(m_editableEntity, entity) == entity)
        return;
    // Without this, the end of the former record would still clear the new one.
    disconnect(m_entityWatch);
    // The pointer is a plain one, so the watch resets it when the record is destroyed, which also
    // disables Edit and Delete.
    if (entity)
        m_entityWatch = connect(entity, &QObject::destroyed, this, [this] { setEditableEntity(nullptr); });
    m_editItem->setEnabled(entity);
    m_deleteItem->setEnabled(entity);
    emit editableEntityChanged();
}

QList<ViewMenuItem*> MainView::viewMenuItems() const
{
    return m_useMenu ? View::viewMenuItems() : QList<ViewMenuItem*>();
}

void MainView::geometryChange(const QRectF& geometry, const QRectF& oldGeometry)
{
    View::geometryChange(geometry, oldGeometry);
    // A mere move reports nothing.
    if (geometry.size() != oldGeometry.size())
        reportOrientation();
}

void MainView::itemChange(ItemChange change, const ItemChangeData& value)
{
    View::itemChange(change, value);
    // Becoming visible counts only within a window; leaving a scene brings a null window and so no
    // navigate().
    if (change == ItemVisibleHasChanged && value.boolValue && window())
        reportOrientation();
    else if (change == ItemSceneChange && value.window && data().isValid())
        emit navigate({data()});
}

QQuickItem* MainView::createCentredGroup(bool horizontal)
{
    QQuickItem* group =
        Layouts::create("DynamicGroup", this, {{"horizontalAlign", "center"}, {"verticalAlign", "middle"}});
    // Written in this way, the value replaces the binding to the window's shape.
    QQmlProperty::write(group, "horizontal", horizontal);
    return group;
}

void MainView::reportOrientation()
{
    // The flag starts as false, so a first show at 800 by 600 emits landscape() without
    // isPortraitChanged(). Going from 600 by 800 to 800 by 800 emits both, as equal sides are not
    // portrait.
    if (std::exchange(m_isPortrait, height() > width()) != (height() > width()))
        emit isPortraitChanged();
    if (m_isPortrait)
        emit portrait();
    else
        emit landscape();
}

} // namespace mobileframework

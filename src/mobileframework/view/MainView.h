#pragma once

#include "mobileframework/events/NavigateViewEvent.h"
#include "mobileframework/view/View.h"

namespace mobileframework {

class DeleteMenuItem;

/// The base of every screen. It stays alive while covered, tells of its orientation, and can offer a view
/// menu of Add, Edit and Delete ("menuAdd", "menuEdit", "menuDelete").
class MainView : public mobileframework::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isPortrait READ isPortrait NOTIFY isPortraitChanged)
    Q_PROPERTY(bool useMenu READ useMenu WRITE setUseMenu NOTIFY viewMenuItemsChanged)
    Q_PROPERTY(bool deleteConfirmation READ deleteConfirmation WRITE setDeleteConfirmation NOTIFY
                   deleteConfirmationChanged)
    Q_PROPERTY(
        QObject* editableEntity READ editableEntity WRITE setEditableEntity NOTIFY editableEntityChanged)
public:
    explicit MainView(QQuickItem* parent = nullptr);
    ~MainView() override;

    /// Whether the screen was taller than wide at its last resize or show.
    bool isPortrait() const { return m_isPortrait; }

    bool useMenu() const { return m_useMenu; }
    void setUseMenu(bool use);
    /// Whether Delete asks first, as it does unless told otherwise.
    bool deleteConfirmation() const { return m_deleteConfirmation; }
    void setDeleteConfirmation(bool ask);

    /// The record that Edit and Delete act on; they are disabled without one. The screen does not keep it
    /// alive.
    QObject* editableEntity() const { return m_editableEntity; }
    void setEditableEntity(QObject* entity);

    /// None unless useMenu is set.
    QList<ViewMenuItem*> viewMenuItems() const override;
    /// The screen's data.
    QVariant createReturnObject() const override { return data(); }

signals:
    void entityAdd();
    void entityEdit();
    void entityDelete();
    /// One of the two follows every resize and every show; a square screen counts as landscape.
    void portrait();
    void landscape();
    /// The screen has come on the display, holding data.
    void navigate(const mobileframework::NavigateViewEvent& event);

    void isPortraitChanged();
    void deleteConfirmationChanged();
    void editableEntityChanged();

protected:
    /// A new DynamicGroup within the screen that stays a row, or a column, and is centred both ways.
    virtual QQuickItem* getHorizontalLayout() { return createCentredGroup(true); }
    virtual QQuickItem* getVerticalLayout() { return createCentredGroup(false); }

    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QQuickItem* createCentredGroup(bool horizontal);
    void reportOrientation();

    bool m_isPortrait = false;
    bool m_useMenu = false;
    bool m_deleteConfirmation = true;
    QObject* m_editableEntity = nullptr;
    QMetaObject::Connection m_entityWatch;
    ViewMenuItem* m_editItem;
    DeleteMenuItem* m_deleteItem;
};

} // namespace mobileframework

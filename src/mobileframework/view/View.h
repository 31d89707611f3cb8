#pragma once

#include "mobileframework/container/ViewNavigator.h"
#include "mobileframework/view/ViewMenuItem.h"

#include <QQuickItem>

namespace mobileframework {

/// A page on a navigator. The navigator builds it from "<class>Layout.qml", whose root is the class, and
/// frames it with the action bar above and the footer below. Its data and navigator are there before its
/// bindings run.
class View : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant viewData READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(mobileframework::ViewNavigator* navigator READ navigator CONSTANT)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(DestructionPolicy destructionPolicy MEMBER m_destructionPolicy)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    /// What the screen is about. The action bar shows it large, under the title.
    Q_PROPERTY(QString heading MEMBER m_heading NOTIFY headingChanged)
    /// Turns the action bar's busy indicator.
    Q_PROPERTY(bool busy MEMBER m_busy NOTIFY busyChanged)
    Q_PROPERTY(bool actionBarVisible MEMBER m_actionBarVisible NOTIFY actionBarVisibleChanged)
    /// At the start of the action bar. It takes the title's room when there is no title.
    Q_PROPERTY(QQuickItem* navigationContent MEMBER m_navigationContent NOTIFY navigationContentChanged)
    /// At the end of the action bar, before the button of the view menu.
    Q_PROPERTY(QQuickItem* actionContent MEMBER m_actionContent NOTIFY actionContentChanged)
    Q_PROPERTY(QQuickItem* footer MEMBER m_footer NOTIFY footerChanged)
    Q_PROPERTY(QQmlListProperty<mobileframework::ViewMenuItem> viewMenuItems READ declaredMenuItems)
    QML_LIST_PROPERTY_ASSIGN_BEHAVIOR_REPLACE
    Q_PROPERTY(bool hasViewMenu READ hasViewMenu NOTIFY viewMenuItemsChanged)
public:
    /// What becomes of the screen while another covers it.
    enum class DestructionPolicy {
        Auto, ///< It is discarded, and built anew from its data when it is shown again.
        Never
    };
    Q_ENUM(DestructionPolicy)

    explicit View(QQuickItem* parent = nullptr);

    /// The screen that holds the item, or whose action bar does; none outside a screen.
    static View* of(const QQuickItem* item);

    /// What the screen was pushed with.
    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    ViewNavigator* navigator() const { return m_navigator; }
    /// Whether it is the screen that its navigator shows.
    bool isActive() const { return m_active; }
    /// Takes this screen off its navigator, wherever in the stack it is. A second call does nothing.
    Q_INVOKABLE void close();

    DestructionPolicy destructionPolicy() const { return m_destructionPolicy; }
    void setDestructionPolicy(DestructionPolicy policy) { m_destructionPolicy = policy; }

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    void setBusy(bool busy);
    void setActionBarVisible(bool visible);
    void setNavigationContent(QQuickItem* content);
    void setFooter(QQuickItem* footer);

    virtual QList<ViewMenuItem*> viewMenuItems() const { return m_viewMenuItems; }
    /// The items stay their parents'.
    void setViewMenuItems(const QList<ViewMenuItem*>& items);
    bool hasViewMenu() const { return !viewMenuItems().isEmpty(); }

    /// What the navigator hands to the screen beneath when this one is popped.
    virtual QVariant createReturnObject() const { return {}; }

signals:
    void dataChanged();
    /// Follows viewActivate() and viewDeactivate().
    void activeChanged();
    void titleChanged();
    void headingChanged();
    void busyChanged();
    void actionBarVisibleChanged();
    void navigationContentChanged();
    void actionContentChanged();
    void footerChanged();
    void viewMenuItemsChanged();

protected:
    /// The screen has become the one that its navigator shows: after its push, and at every return to it.
    virtual void viewActivate() { }
    /// The screen is being covered or popped.
    virtual void viewDeactivate() { }
    /// The device's back key. It pops the screen; an override that does nothing swallows the key.
    virtual void onBackKeyPressed();

private:
    friend class ViewNavigator;
    void setActive(bool active);
    QQmlListProperty<ViewMenuItem> declaredMenuItems() { return {this, &m_viewMenuItems}; }

    QVariant m_data;
    ViewNavigator* m_navigator = nullptr;
    bool m_active = false;
    DestructionPolicy m_destructionPolicy = DestructionPolicy::Auto;
    QString m_title;
    QString m_heading;
    bool m_busy = false;
    bool m_actionBarVisible = true;
    QQuickItem* m_navigationContent = nullptr;
    QQuickItem* m_actionContent = nullptr;
    QQuickItem* m_footer = nullptr;
    QList<ViewMenuItem*> m_viewMenuItems;
};

} // namespace mobileframework

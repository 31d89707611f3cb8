#pragma once

#include "mobileframework/view/ViewClass.h"

namespace mobileframework {
class ViewNavigator;
}

namespace app {

/// One of the eleven things that the menus lead to.
struct Topic {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString titleKey MEMBER titleKey CONSTANT)
public:
    /// The tablet's menu: those of the phone's home, then those of its options menu.
    static QList<Topic> all();
    static QList<Topic> ofHome();
    static QList<Topic> ofOptionsMenu();

    QString title() const;
    /// Pushes a new screen of the topic; the SOS asks its question instead.
    void open(mobileframework::ViewNavigator* navigator) const;

    /// Names its pictures and its buttons.
    QString name;
    QString titleKey;
    /// None for the SOS.
    mobileframework::ViewClass view;
};

} // namespace app

#pragma once

#include "mobileframework/displayobject/Callout.h"
#include "mobileframework/view/ViewMenuItem.h"

namespace mobileframework {

/// The popup that Menu opens: a screen's menu items as a list, or side by side.
class ViewMenu : public mobileframework::Callout {
    Q_OBJECT
    QML_ELEMENT
    /// A list of ViewMenuItems.
    Q_PROPERTY(QVariant items MEMBER m_items NOTIFY changed)
    Q_PROPERTY(bool horizontal MEMBER m_horizontal NOTIFY changed)
public:
    using Callout::Callout;

    /// Closes the menu and lets the item act.
    Q_INVOKABLE void choose(mobileframework::ViewMenuItem* item);

signals:
    void changed();

private:
    QVariant m_items;
    bool m_horizontal = false;
};

} // namespace mobileframework

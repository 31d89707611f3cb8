#pragma once

#include "mobileframework/container/ViewNavigator.h"

namespace app {

/// The tablet's home: the menu on the left, and the screens that it opens on the right. A tall phone counts
/// as a tablet too; where two panes do not fit, one at a time fills the window.
class TabletView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        mobileframework::ViewNavigator* viewLeftPanel MEMBER m_viewLeftPanel NOTIFY panesChanged REQUIRED)
    Q_PROPERTY(
        mobileframework::ViewNavigator* rightNavigator MEMBER m_rightNavigator NOTIFY panesChanged REQUIRED)
    /// The left pane's width in pixels; 0 when the two do not fit side by side.
    Q_PROPERTY(int menuWidth READ menuWidth NOTIFY widthChanged)
public:
    using QQuickItem::QQuickItem;

    mobileframework::ViewNavigator* rightNavigator() const { return m_rightNavigator; }
    int menuWidth() const;

signals:
    void panesChanged();

protected:
    void componentComplete() override;

private:
    mobileframework::ViewNavigator* m_viewLeftPanel = nullptr;
    mobileframework::ViewNavigator* m_rightNavigator = nullptr;
};

} // namespace app

#pragma once

#include "app/framework/MainView.h"

namespace app {

/// Where to inject next, for the long-acting insulin and, after a switch, for the rapid-acting one.
class InsulinView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsRapid MEMBER m_showsRapid NOTIFY insulinSwitched)
    /// Building the rapid panel moves its site on, so it is built at the first switch, and then kept.
    Q_PROPERTY(bool hasRapidInsulin MEMBER m_hasRapidInsulin NOTIFY insulinSwitched)
public:
    using MainView::MainView;

    Q_INVOKABLE void switchInsulin(bool toRapid);

signals:
    void insulinSwitched();

private:
    bool m_showsRapid = false;
    bool m_hasRapidInsulin = false;
};

} // namespace app

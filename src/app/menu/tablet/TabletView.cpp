#include "app/menu/tablet/TabletView.h"

#include "app/menu/tablet/LeftPanel.h"
#include "app/menu/tablet/RightPanel.h"
#include "mobileframework/os/ScreenSize.h"

using mobileframework::ScreenSize;
using mobileframework::ViewNavigator;

namespace app {

int TabletView::menuWidth() const
{
    const int usual = ScreenSize::haveLowerResolution()    ? 240
                      : ScreenSize::haveNormalResolution() ? 360
                                                           : 480;
    // The menu must hold its longest title beside the badge of the prescriptions, and leave the screens what
    // a phone gives them.
    const int narrowest = ScreenSize::toSizeFromLowerDensity(240);
    const int widest = static_cast<int>(width()) - ScreenSize::toSizeFromLowerDensity(360);
    return widest < narrowest ? 0 : std::clamp(usual, narrowest, widest);
}

void TabletView::componentComplete()
{
    QQuickItem::componentComplete();
    m_viewLeftPanel->pushView<LeftPanel>(QVariant::fromValue(m_rightNavigator),
                                         ViewNavigator::Transition::CrossFade);
    m_rightNavigator->pushView<RightPanel>({}, ViewNavigator::Transition::CrossFade);
}

} // namespace app

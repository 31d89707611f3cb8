/*
 * Places a marker for an injection site on the left or right of a body and blinks it when the side
 * changes.
 */
#include "app/view/insulin/Body.h"

#include "mobileframework/os/ScreenSize.h"

using mobileframework::ScreenSize;

namespace app {

Body::Body(QQuickItem* parent)
    : QQuickItem(parent)
    , m_tablet(ScreenSize::isTablet())
{
    m_blink.setKeyValues({{0, 1.0}, {0.5, 0.15}, {1, 1.0}});
    // Without animation the run still takes 1 ms, so that finished, and with it blinked, is
    // emitted all the same.
    m_blink.setDuration(ScreenSize::animated() ? 900 : 1);
    connect(&m_blink, &QVariantAnimation::valueChanged, this, &Body::markerOpacityChanged);
    connect(&m_blink, &QVariantAnimation::finished, this, &Body::onBlinkFinished);
}

void Body::mark(const InjectionSite& site)
{
    const Marker before = std::exchange(m_marker, site.isLeft() ? LeftMarker : RightMarker);
    m_markerPosition = site.markerPosition(m_tablet, ScreenSize::densityClass());
    emit markerChanged();
    // A new site on the same side moves the marker without a blink.
    if (m_marker != before) {
        m_blink.stop();
        m_blink.start();
    }
}

void Body::onBlinkFinished()
{
    emit blinked();
    // A flag that is false allows one further run and is set by it, so the blinking ends there.
    if (!std::exchange(m_secondEffect, true))
        m_blink.start();
}

} // namespace app

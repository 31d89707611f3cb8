/*
 * Gives the density class for the layout, which on an iPad depends on the screen's pixels alone.
 */
#include "app/RuntimeDPIProvider.h"

#include "mobileframework/os/DetectSystem.h"
#include "platform/Device.h"

namespace app {

int RuntimeDPIProvider::runtimeDPI()
{
    if (mobileframework::DetectSystem::isIPad())
        return hasUltraHighResolution() ? 320 : 160;
    return platform::Device::current().capabilities().densityClass();
}

bool RuntimeDPIProvider::hasUltraHighResolution()
{
    const QSize screen = platform::Device::current().capabilities().screenSize;
    // The longer side decides, so turning the device changes nothing; exactly 2000 is not enough.
    return std::max(screen.width(), screen.height()) > 2000;
}

} // namespace app

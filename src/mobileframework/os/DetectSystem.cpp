/*
 * Searches the capability texts of the current device afresh at each call and caches nothing, so a
 * Device has to exist before the first question.
 */
#include "mobileframework/os/DetectSystem.h"

#include "platform/Device.h"

namespace mobileframework {
namespace {

const platform::Capabilities& device()
{
    return platform::Device::current().capabilities();
}

} // namespace

bool DetectSystem::isAndroid()
{
    return device().isAndroid();
}

bool DetectSystem::isIOS()
{
    return device().version.contains("IOS");
}

bool DetectSystem::isIPad()
{
    return device().os.contains("iPad");
}

bool DetectSystem::isIPhone5OrHigher()
{
    // The screen size is that of the start, when the device may have lain sideways, so 1136 by 640
    // has to match too.
    constexpr QSize upright(640, 1136);
    return isIOS() && (device().screenSize == upright || device().screenSize == upright.transposed());
}

QString DetectSystem::getOSType()
{
    return isIOS() ? "iOS" : "Android";
}

QString DetectSystem::getApplicationName()
{
    return device().applicationName;
}

QString DetectSystem::getApplicationVersion()
{
    return device().applicationVersion;
}

} // namespace mobileframework

#include "platform/Device.h"

namespace platform {
namespace {

Device* currentDevice = nullptr;

} // namespace

int Capabilities::densityClass() const
{
    if (screenDpi < 140)
        return 120;
    if (screenDpi < 200)
        return 160;
    if (screenDpi < 280)
        return 240;
    return screenDpi < 400 ? 320 : 480;
}

Device::Device()
{
    Q_ASSERT_X(!currentDevice, "Device", "there is one device at a time");
    currentDevice = this;
}

Device::~Device()
{
    endRun();
    currentDevice = nullptr;
}

Device& Device::current()
{
    Q_ASSERT_X(currentDevice, "Device", "no device has been made");
    return *currentDevice;
}

QObject* Device::runScope()
{
    return &current().m_runScope;
}

void Device::endRun()
{
    // Newest first, since what was made later may lean on what was made before it.
    while (!m_runScope.children().isEmpty())
        delete m_runScope.children().last();
}

} // namespace platform

/*
 * Keeps one simulated device on a fixed profile, so that a restart replaces the device but finds
 * the same data folder.
 */
#include "support/TestDevice.h"

#include "platform/Clock.h"

namespace testsupport {

TestDevice::TestDevice(platform::DeviceProfile profile)
    : m_profile(std::move(profile))
{
    if (m_profile.dataDir.isEmpty())
        m_profile.dataDir = m_folder.path();
    restart();
}

TestDevice::~TestDevice()
{
    platform::Clock::reset();
}

void TestDevice::restart()
{
    // emplace() destroys the previous device before it creates the next.
    m_device.emplace(m_profile, platform::SimulatedDevice::Desktop::Detached);
}

} // namespace testsupport

#pragma once

#include "platform/desktop/SimulatedDevice.h"

#include <QTemporaryDir>

#include <optional>

namespace testsupport {

/// A simulated device with folders of its own, cut off from the desktop. Unless the profile names a
/// data folder, its files go with it.
class TestDevice {
public:
    explicit TestDevice(platform::DeviceProfile profile = {});
    ~TestDevice();

    platform::SimulatedDevice* operator->() { return &*m_device; }
    platform::SimulatedDevice& operator*() { return *m_device; }

    /// Ends the run and begins another on the same files.
    void restart();

private:
    QTemporaryDir m_folder;
    platform::DeviceProfile m_profile;
    std::optional<platform::SimulatedDevice> m_device;
};

} // namespace testsupport

#pragma once

namespace app {

class RuntimeDPIProvider {
public:
    /// The density class for which screens are laid out: the device's own, except on an iPad.
    static int runtimeDPI();
    /// Whether a side of the screen has more than 2000 pixels.
    static bool hasUltraHighResolution();
};

} // namespace app

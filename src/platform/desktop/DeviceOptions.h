#pragma once

#include "platform/desktop/SimulatedDevice.h"

class QCommandLineParser;

namespace platform {

/// The command-line options that say which device a desktop window stands for.
class DeviceOptions {
public:
    static void addTo(QCommandLineParser& parser);
    /// Throws std::invalid_argument, whose text is one line for the user.
    static DeviceProfile profileOf(const QCommandLineParser& parser);
};

} // namespace platform

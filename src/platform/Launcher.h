#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace platform {

/// Starts the process the way this platform does.
class Launcher {
public:
    /// Makes the QApplication and the Device, then the application object, and runs until its window is
    /// closed. Gives the exit code. Whatever keeps it from starting is said in one line on standard error.
    static int run(int argc, char** argv, const std::function<std::unique_ptr<QObject>()>& createApplication);
};

} // namespace platform

#pragma once

#include "platform/ExtensionContext.h"

#include <QStringList>

#include <chrono>
#include <memory>

namespace platform {

/// The native half of the SIM-slot extension: it notes each switch and reports its end a moment later,
/// to the context that asked.
class SimulatedSimSlots {
public:
    std::unique_ptr<ExtensionContext> createContext();

    /// What "initialize" answers.
    QVariant supported = true;
    std::chrono::milliseconds switchTime{10};
    /// The native names of the switches asked for, oldest first.
    QStringList switches;
};

} // namespace platform

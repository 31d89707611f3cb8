#pragma once

#include "platform/NetworkInfo.h"

namespace platform {

/// A data connection that is set by hand or follows the desktop's own. It starts on Wi-Fi.
class SimulatedNetwork : public NetworkInfo {
    Q_OBJECT
public:
    enum class State { Offline, Mobile, Wifi };

    bool isConnected() const override { return m_state != State::Offline; }
    bool isConnectedWifi() const override { return m_state == State::Wifi; }

    void setState(State state);
    /// Takes the state from the desktop from now on, where the desktop can tell it.
    void followDesktop();

private:
    State m_state = State::Wifi;
};

} // namespace platform

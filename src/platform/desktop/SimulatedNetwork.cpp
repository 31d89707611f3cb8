/*
 * Holds one connection state, set directly or derived from the desktop's reachability and
 * transport medium; both ways end in setState, which signals real changes alone.
 */
#include "platform/desktop/SimulatedNetwork.h"

#include <QNetworkInformation>

namespace platform {

void SimulatedNetwork::setState(State state)
{
    // The new state is stored before the signal, so listeners that ask back see it.
    if (std::exchange(m_state, state) != state)
        emit networkChange();
}

void SimulatedNetwork::followDesktop()
{
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;

    QNetworkInformation* desktop = QNetworkInformation::instance();
    const auto follow = [this, desktop] {
        if (desktop->reachability() == QNetworkInformation::Reachability::Disconnected)
            setState(State::Offline);
        else if (desktop->transportMedium() == QNetworkInformation::TransportMedium::Cellular)
            setState(State::Mobile);
        else
            setState(State::Wifi);
    };
    connect(desktop, &QNetworkInformation::reachabilityChanged, this, follow);
    connect(desktop, &QNetworkInformation::transportMediumChanged, this, follow);
    // The signals tell of later changes, so the present state is fetched once here.
    follow();
}

} // namespace platform

#pragma once

#include "slotswitcher/SlotSwitcher.h"

namespace app {

/// Sends the patient's SOS to the care team. Nothing is stored, and nothing is tried again.
class PanicButtonManager : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static PanicButtonManager* getInstance();

    /// Asks first. On yes it sends one SOS over the dedicated data slot, and tells whether it has arrived.
    void newSOS();

private:
    slotswitcher::SlotSwitcher m_slotSwitcher;
};

} // namespace app

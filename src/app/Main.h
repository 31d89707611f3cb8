#pragma once

#include "mobileframework/ApplicationWindow.h"

namespace slotswitcher {
class SlotSwitcher;
}

namespace app {

/// The application. Making it shows its window with the main view, whose first activation starts everything
/// else. It keeps the data traffic on the care service's SIM slot while it is in the foreground.
class Main : public mobileframework::ApplicationWindow {
    Q_OBJECT
public:
    Main();

    /// The care service's name and the version; the title of every screen.
    static QString getApplicationName();

private:
    slotswitcher::SlotSwitcher* m_slotSwitcher;
};

} // namespace app

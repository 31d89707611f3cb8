#pragma once

namespace slotswitcher {

/// The name of SlotSwitcher::slotSwitchFinished(), which carries nothing.
struct SlotSwitcherEvent {
    static constexpr char SLOT_SWITCH_FINISHED[] = "SLOT_SWITCH_FINISHED";
};

} // namespace slotswitcher

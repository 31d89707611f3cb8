#pragma once

namespace app {

/// Reads the patient's meter in the background while the settings ask for it, and opens the diary on each
/// new reading.
class GlucoseAutoReaderManager {
public:
    /// Keeps the meter polled, if Bluetooth can be used and a user is loaded who has chosen a meter, reads
    /// it automatically and does not type the readings in; otherwise it stops. Again while it runs, it starts
    /// the polling afresh, on the adapter in use by now.
    static void start();
    /// Stops the polling; a read under way stores nothing.
    static void stop();
    static bool isRunning();
};

} // namespace app

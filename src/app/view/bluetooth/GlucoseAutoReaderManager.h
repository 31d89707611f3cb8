#pragma once

namespace mobileframework {
class View;
} // namespace mobileframework

namespace app {

/// Reads the patient's meter in the background while the settings ask for it, and opens the diary on each
/// new reading.
class GlucoseAutoReaderManager {
public:
    /// Keeps the meter polled, if Bluetooth can be used and a user is loaded who has chosen a meter, reads
    /// it automatically and does not type the readings in, and no screen that rests the reader is shown;
    /// otherwise it stops. Again while it runs, it starts the polling afresh, on the adapter in use by now.
    static void start();
    /// Stops the polling; a read under way stores nothing.
    static void stop();
    static bool isRunning();
    /// Stops the polling for as long as the screen is active, since it reads or chooses the meter itself. To
    /// be called as it becomes active; start() as it is covered or left.
    static void restWhileShown(const mobileframework::View& screen);
};

} // namespace app

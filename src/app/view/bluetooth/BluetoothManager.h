#pragma once

#include <QStringList>

namespace bluetooth {
class Bluetooth;
}

namespace app {

/// The link to the glucose meter: it owns the one Bluetooth wrapper in use, and shows the link's messages.
class BluetoothManager {
public:
    static constexpr int BLUETOOTH_SERVICE_SECONDS_WAIT = 10;

    /// Replaces the wrapper, whose listeners go with it, and finds out whether Bluetooth can be used. An
    /// adapter that is on but fails to initialise counts as usable, and is switched off and on again.
    static void init();
    static bool isSupported(bool showMessage = true);
    /// The current wrapper; never null.
    static bluetooth::Bluetooth* getBluetoothAdpater();

    /// Switches the adapter on, and connects to nothing.
    static void enable();
    /// Their Bluetooth names.
    static QStringList getPairedDevices();

    /// Switches the adapter on first where it must. A null name, which is no meter chosen, connects to
    /// nothing.
    static void connect(const QString& deviceName, bool showErrors = true);
    static void sendData(const QString& data, const QString& format, int packageLength);
    static void close();
    /// Tells of a failed connection, if the last connect() asked for messages.
    static void showConnectionFail();

    static void startService(const QString& deviceName, const QString& data, const QString& format,
                             int packageLength);
    static bool isServicePaused();
    static void pauseService();
    static void resumeService();
    static void stopService();
};

} // namespace app

#pragma once

#include "bluetooth/BluetoothEvents.h"
#include "bluetooth/MessageFormat.h"

#include <QObject>
#include <QVariant>

#include <memory>

namespace platform {
class ExtensionContext;
}

namespace bluetooth {

/// The Bluetooth serial link, which only Android has. It keeps no state: adapter, connection and reading
/// service are the native side's. Signals come after the call that caused them has returned, and a silent
/// device causes none. Without the extension every question is answered with no, and nothing else happens.
class Bluetooth : public QObject {
    Q_OBJECT
public:
    explicit Bluetooth(QObject* parent = nullptr);
    ~Bluetooth() override;

    /// Initialises the native side afresh at every call.
    bool isSupported();
    /// Whether the adapter is on.
    bool isEnabled();
    /// enablingFinished() follows.
    void enable();
    /// disablingFinished() follows.
    void disable();
    /// Their Bluetooth names.
    QStringList getPairedDevices();
    /// Opens the system's Bluetooth settings.
    void showSettings();

    /// connectionSuccess() or connectionFail() follows.
    void connect(const QString& deviceName);
    void disconnect();
    /// The device's answer, of the given length, comes as returnData().
    void sendData(const QString& data, const QString& format = MessageFormat::FORMAT_HEX_STRING,
                  int packageLength = 0);

    /// Has the native side send the data to the device again and again; each answer comes as returnData().
    void startService(const QString& deviceName, const QString& data,
                      const QString& format = MessageFormat::FORMAT_HEX_STRING, int packageLength = 0,
                      int secondsToWait = 5);
    bool isServicePaused();
    /// While the service is paused, sendData() reaches its device.
    void pauseService();
    void resumeService();
    void stopService();

signals:
    void connectionSuccess();
    void connectionFail();
    void enablingFinished();
    void disablingFinished();
    void returnData(const bluetooth::BluetoothDataEvent& event);

private:
    QVariant call(const QString& function, const QVariantList& arguments = {});
    bool ask(const QString& function);
    void onStatus(const QString& code);

    std::unique_ptr<platform::ExtensionContext> m_context;
};

} // namespace bluetooth

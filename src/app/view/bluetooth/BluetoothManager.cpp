/*
 * Offers the Bluetooth adapter through static functions that share one Link, which holds the
 * adapter and what must outlast a call. connect() may have to turn Bluetooth on first; it then
 * leaves the device's name in the Link, and onEnablingFinished() goes on from there. Failures come
 * back by signal and are shown or not as the last connect() asked. Until init() has run,
 * isSupported() answers false.
 */
#include "app/view/bluetooth/BluetoothManager.h"

#include "bluetooth/Bluetooth.h"
#include "mobileframework/view/Message.h"
#include "platform/Device.h"

using mobileframework::Message;

namespace app {
namespace {

using Adapter = bluetooth::Bluetooth;

// A QObject, so that it can be the context of the adapter's connections. It starts with an
// adapter, so calls before init() find one.
struct Link : QObject {
    using QObject::QObject;

    std::unique_ptr<Adapter> adapter = std::make_unique<Adapter>();
    bool supported = false;
    bool showErrors = false;
    // Null while no device waits for Bluetooth to be turned on.
    QString connectToDeviceAfterEnabled;
};

Link& link()
{
    return *platform::singleInstance<Link>();
}

void onEnablingFinished()
{
    if (!link().connectToDeviceAfterEnabled.isNull())
        link().adapter->connect(link().connectToDeviceAfterEnabled);
}

void onConnectionFail()
{
    BluetoothManager::close();
    BluetoothManager::showConnectionFail();
}

} // namespace

void BluetoothManager::init()
{
    // The former adapter is destroyed here together with its connections, so a pointer taken from
    // getBluetoothAdpater() earlier is no longer valid.
    link().adapter = std::make_unique<Adapter>();
    Adapter* adapter = getBluetoothAdpater();
    link().supported = adapter->isSupported();
    if (link().supported) {
        QObject::connect(adapter, &Adapter::connectionFail, &link(), onConnectionFail);
        QObject::connect(adapter, &Adapter::enablingFinished, &link(), onEnablingFinished);
    } else if (adapter->isEnabled()) {
        link().supported = true;
        // Single shot, or every later disabling would turn Bluetooth on again. It is connected
        // before disable(), so that the signal cannot be missed.
        QObject::connect(adapter, &Adapter::disablingFinished, adapter, &Adapter::enable,
                         Qt::SingleShotConnection);
        adapter->disable();
    }
}

bool BluetoothManager::isSupported(bool showMessage)
{
    if (!link().supported && showMessage)
        Message::showKey("bluetoothmanager.notsupported");
    return link().supported;
}

bluetooth::Bluetooth* BluetoothManager::getBluetoothAdpater()
{
    return link().adapter.get();
}

void BluetoothManager::enable()
{
    // Otherwise a name left by an earlier connect() would be connected to once enabling ends.
    link().connectToDeviceAfterEnabled.clear();
    link().adapter->enable();
}

QStringList BluetoothManager::getPairedDevices()
{
    return link().adapter->getPairedDevices();
}

void BluetoothManager::connect(const QString& deviceName, bool showErrors)
{
    // Kept for showConnectionFail(), as a failure is reported after this call has returned.
    link().showErrors = showErrors;
    if (deviceName.isNull()) {
        if (showErrors)
            Message::showKey("bluetoothmanager.devicenameempty");
        return;
    }

    // Ends a connection that is still open before the next one starts.
    close();
    if (link().adapter->isEnabled()) {
        link().adapter->connect(deviceName);
    } else {
        // Stored before enable(), so that onEnablingFinished() finds the name however soon it is
        // called.
        link().connectToDeviceAfterEnabled = deviceName;
        link().adapter->enable();
    }
}

void BluetoothManager::sendData(const QString& data, const QString& format, int packageLength)
{
    link().adapter->sendData(data, format, packageLength);
}

void BluetoothManager::close()
{
    link().adapter->disconnect();
}

void BluetoothManager::showConnectionFail()
{
    if (link().showErrors)
        Message::showKey("bluetoothmanager.connectionfail", "glucoseeditview.readmeter");
}

void BluetoothManager::startService(const QString& deviceName, const QString& data, const QString& format,
                                    int packageLength)
{
    link().adapter->startService(deviceName, data, format, packageLength, BLUETOOTH_SERVICE_SECONDS_WAIT);
}

bool BluetoothManager::isServicePaused()
{
    return link().adapter->isServicePaused();
}

void BluetoothManager::pauseService()
{
    link().adapter->pauseService();
}

void BluetoothManager::resumeService()
{
    link().adapter->resumeService();
}

void BluetoothManager::stopService()
{
    link().adapter->stopService();
}

} // namespace app

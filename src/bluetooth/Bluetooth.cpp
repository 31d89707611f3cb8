/*
 * Passes each request by name to the native extension and turns its status codes into signals. The
 * requests go through call() or ask(), which alone deal with a missing extension. Answers that
 * take time come back through onStatus().
 */
#include "bluetooth/Bluetooth.h"

#include "platform/ExtensionContext.h"

namespace bluetooth {

using platform::ExtensionContext;

Bluetooth::Bluetooth(QObject* parent)
    : QObject(parent)
    , m_context(ExtensionContext::createOnAndroid(platform::BLUETOOTH_EXTENSION))
{
    // Qualified because Bluetooth::connect() hides the inherited function.
    if (m_context)
        QObject::connect(m_context.get(), &ExtensionContext::status, this, &Bluetooth::onStatus);
}

// Defined here, where ExtensionContext is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
Bluetooth::~Bluetooth() = default;

bool Bluetooth::isSupported()
{
    // Not a mere question: it runs the native initialisation.
    return ask("initialize");
}

bool Bluetooth::isEnabled()
{
    return ask("isEnabled");
}

void Bluetooth::enable()
{
    call("enable");
}

void Bluetooth::disable()
{
    call("disable");
}

QStringList Bluetooth::getPairedDevices()
{
    // Without the extension the invalid value converts to an empty list.
    return call("getPairedDevices").toStringList();
}

void Bluetooth::showSettings()
{
    call("showSettings");
}

void Bluetooth::connect(const QString& deviceName)
{
    call("connect", {deviceName});
}

void Bluetooth::disconnect()
{
    call("disconnect");
}

void Bluetooth::sendData(const QString& data, const QString& format, int packageLength)
{
    call("sendData", {data, format, packageLength});
}

void Bluetooth::startService(const QString& deviceName, const QString& data, const QString& format,
                             int packageLength, int secondsToWait)
{
    call("startService", {deviceName, data, format, packageLength, secondsToWait});
}

bool Bluetooth::isServicePaused()
{
    return ask("isServicePaused");
}

void Bluetooth::pauseService()
{
    call("pauseService");
}

void Bluetooth::resumeService()
{
    call("resumeService");
}

void Bluetooth::stopService()
{
    call("stopService");
}

QVariant Bluetooth::call(const QString& function, const QVariantList& arguments)
{
    // An invalid value stands for a missing extension, so callers need no check of their own.
    return m_context ? m_context->call(function, arguments) : QVariant();
}

bool Bluetooth::ask(const QString& function)
{
    return m_context && m_context->ask(function);
}

// Maps a status code to its signal; a code that matches none of the five is ignored.
void Bluetooth::onStatus(const QString& code)
{
    if (code == BluetoothConnectionEvent::CONNECTION_SUCCESS) {
        emit connectionSuccess();
    } else if (code == BluetoothConnectionEvent::CONNECTION_FAIL) {
        emit connectionFail();
    } else if (code == BluetoothStateEvent::ENABLING_FINISHED) {
        emit enablingFinished();
    } else if (code == BluetoothStateEvent::DISABLING_FINISHED) {
        emit disablingFinished();
    } else if (code == BluetoothDataEvent::RETURN_DATA) {
        // The status brings only its code, so the data is fetched by a second call. That gives the
        // last data read, hence it is asked for at once, before the signal. Anything but a text
        // becomes a null string.
        const QVariant data = call("getLastDataRead");
        emit returnData({data.typeId() == QMetaType::QString ? data.toString() : QString()});
    }
}

} // namespace bluetooth

/*
 * Plays the native Bluetooth side for the desktop, with a simulated meter at the other end. Each
 * context forwards its calls to the shared object, which answers queries at once and puts slower
 * work on timers. Data from the meter takes one path, whether it was sent for or polled by the
 * service: exchange() stores the answer in a context and then reports it, and the listener fetches
 * it with a further call.
 */
#include "platform/desktop/SimulatedBluetooth.h"

namespace platform {

class SimulatedBluetooth::Context : public ExtensionContext {
public:
    explicit Context(SimulatedBluetooth& bluetooth)
        : m_bluetooth(bluetooth)
    {
    }

    QVariant call(const QString& function, const QVariantList& arguments) override
    {
        return m_bluetooth.call(this, function, arguments);
    }

    template <typename Step>
    void later(Step step)
    {
        // The context is the timer's receiver, so a pending step is dropped when the context is
        // destroyed. That is why steps may capture the bare pointer. The delay through the event
        // loop also keeps reports out of call().
        QTimer::singleShot(m_bluetooth.reportTime, Qt::PreciseTimer, this, step);
    }

    void report(const QString& code) { emit status(code, "status"); }

    QVariant lastDataRead;

private:
    SimulatedBluetooth& m_bluetooth;
};

SimulatedBluetooth::SimulatedBluetooth(const QDir& storageFolder)
    : meter(storageFolder)
{
    m_pollTimer.setSingleShot(true);
    m_pollTimer.callOnTimeout(&m_pollTimer, [this] { poll(); });
}

std::unique_ptr<ExtensionContext> SimulatedBluetooth::createContext()
{
    return std::make_unique<Context>(*this);
}

QVariant SimulatedBluetooth::call(Context* context, const QString& function, const QVariantList& arguments)
{
    // Recorded before the name is looked at, so unknown functions appear in the list too.
    calls.append(QVariantList{function} + arguments);

    if (function == "initialize")
        return supported;
    if (function == "isEnabled")
        return enabled;
    if (function == "getPairedDevices")
        return pairedDevices;
    if (function == "isServicePaused")
        return isServicePaused();
    if (function == "getLastDataRead")
        return context->lastDataRead;

    if (function == "enable" || function == "disable") {
        switchAdapter(context, function == "enable");
    } else if (function == "connect") {
        connectTo(context, arguments.value(0).toString());
    } else if (function == "disconnect") {
        m_connected = false;
        // Takes effect at once, and the new count tells a connection still in progress to give up.
        ++m_disconnections;
    } else if (function == "sendData") {
        send(context, arguments.value(0).toString(), arguments.value(1).toString());
    } else if (function == "startService") {
        startService(context, arguments);
    } else if (function == "pauseService" || function == "resumeService") {
        setServicePaused(function == "pauseService");
    } else if (function == "stopService") {
        m_service.reset();
    }
    return {};
}

void SimulatedBluetooth::switchAdapter(Context* context, bool on)
{
    context->later([this, context, on] {
        enabled = on;
        // Switching off drops the connection; switching on does not bring it back.
        m_connected = m_connected && on;
        context->report(on ? "ENABLING_FINISHED" : "DISABLING_FINISHED");
    });
}

void SimulatedBluetooth::connectTo(Context* context, const QString& deviceName)
{
    // The count is captured when the call is made. If it was 0 and a disconnect makes it 1 before
    // the timer fires, the step ends without connecting or reporting.
    context->later([this, context, deviceName, disconnections = m_disconnections] {
        if (disconnections != m_disconnections)
            return;
        m_connected = reaches(deviceName);
        context->report(m_connected ? "CONNECTION_SUCCESS" : "CONNECTION_FAIL");
    });
}

void SimulatedBluetooth::send(Context* context, const QString& data, const QString& format)
{
    context->later([this, context, data, format] {
        // Judged when the step runs, not when data was sent. A paused service lets data through
        // without a connection, provided its own device can be reached; otherwise the data is lost
        // without a report.
        if ((m_connected && enabled) || (isServicePaused() && reaches(m_service->deviceName)))
            exchange(context, data, format);
    });
}

void SimulatedBluetooth::startService(Context* context, const QVariantList& arguments)
{
    // Replaces any earlier service whole, so the new one starts unpaused and its answers go to
    // this context.
    m_service = Service{.context = context,
                        .deviceName = arguments.value(0).toString(),
                        .data = arguments.value(1).toString(),
                        .format = arguments.value(2).toString(),
                        .secondsToWait = arguments.value(4).toInt()};
    m_pollTimer.start(reportTime);
}

void SimulatedBluetooth::setServicePaused(bool paused)
{
    if (!m_service)
        return;
    m_service->paused = paused;
    // poll() does not rearm the timer while paused, so resuming has to start it. With a wait of 30
    // and the default second, the next reading comes 30 seconds after resuming.
    m_pollTimer.start(serviceSecond * m_service->secondsToWait);
}

void SimulatedBluetooth::poll()
{
    if (!m_service || m_service->paused)
        return;
    // Rearmed before the exchange, because a listener may start, pause or stop the service during
    // the report; rearming afterwards would overwrite its timing.
    m_pollTimer.start(serviceSecond * m_service->secondsToWait);
    // The pointer turns null when its context is destroyed; the service then keeps its rhythm but
    // reads nothing.
    if (m_service->context && reaches(m_service->deviceName))
        exchange(m_service->context, m_service->data, m_service->format);
}

bool SimulatedBluetooth::reaches(const QString& deviceName) const
{
    return enabled && deviceName == SimulatedMeter::NAME && pairedDevices.contains(deviceName)
           && meter.fault != SimulatedMeter::Fault::Unreachable;
}

void SimulatedBluetooth::exchange(Context* context, const QString& data, const QString& format)
{
    const bool hex = format == "FORMAT_HEX_STRING";
    const QByteArray answer = meter.answer(hex ? QByteArray::fromHex(data.toLatin1()) : data.toLatin1());
    if (answer.isEmpty())
        return;
    // Must be stored before the report, since a listener may ask for it from within the signal. In
    // hex format, bytes 0A 1F become "0A1F".
    context->lastDataRead = QString::fromLatin1(hex ? answer.toHex().toUpper() : answer);
    context->report("RETURN_DATA");
}

} // namespace platform

#pragma once

#include "platform/ExtensionContext.h"
#include "platform/desktop/SimulatedMeter.h"

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <optional>

namespace platform {

/// The native half of the Bluetooth extension, with a meter paired. All contexts share the adapter, the
/// connection and the reading service. A report goes to the context that asked for it, and the service's
/// answers to the one that started it last.
class SimulatedBluetooth {
public:
    explicit SimulatedBluetooth(const QDir& storageFolder);

    std::unique_ptr<ExtensionContext> createContext();

    bool isConnected() const { return m_connected; }
    /// Whether the service has been started and not stopped; it may be paused.
    bool isServiceRunning() const { return m_service.has_value(); }
    bool isServicePaused() const { return m_service && m_service->paused; }

    SimulatedMeter meter;
    /// What "initialize" answers.
    QVariant supported = true;
    /// Whether the adapter is on.
    bool enabled = true;
    QStringList pairedDevices{SimulatedMeter::NAME};
    /// How long the adapter and the meter take to report.
    std::chrono::milliseconds reportTime{10};
    /// How long one second of the service's wait lasts.
    std::chrono::milliseconds serviceSecond{1000};
    /// The native calls so far, oldest first: each is the function's name followed by its arguments.
    QList<QVariantList> calls;

private:
    class Context;

    struct Service {
        QPointer<Context> context;
        QString deviceName;
        QString data;
        QString format;
        int secondsToWait = 0;
        bool paused = false;
    };

    QVariant call(Context* context, const QString& function, const QVariantList& arguments);
    void switchAdapter(Context* context, bool on);
    void connectTo(Context* context, const QString& deviceName);
    void send(Context* context, const QString& data, const QString& format);
    void startService(Context* context, const QVariantList& arguments);
    void setServicePaused(bool paused);
    void poll();
    bool reaches(const QString& deviceName) const;
    void exchange(Context* context, const QString& data, const QString& format);

    bool m_connected = false;
    /// Counts the disconnections, each of which abandons the connection that is being made.
    int m_disconnections = 0;
    std::optional<Service> m_service;
    QTimer m_pollTimer;
};

} // namespace platform

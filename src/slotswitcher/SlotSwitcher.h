#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

namespace platform {
class ExtensionContext;
}

namespace slotswitcher {

/// Moves the phone's data traffic to the care service's SIM card and back. Where the device cannot do that,
/// a request for a dedicated slot finishes before it returns, so callers run the same everywhere.
///
/// Every user makes its own switcher, and hears only of its own switches. There is no time-out.
class SlotSwitcher : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    explicit SlotSwitcher(QObject* parent = nullptr);
    ~SlotSwitcher() override;

    /// Asked for before an exchange with the back end.
    void switchDedicatedNetworkSlot();
    /// Also calls back once, at the end of this very switch, unless the context or the switcher has gone.
    void switchDedicatedNetworkSlot(QObject* context, Callback callback);
    /// Asked for before an SOS.
    void switchDedicatedDataSlot();
    void switchDedicatedDataSlot(QObject* context, Callback callback);
    /// Gives the traffic back. Where switching is not supported it reports nothing.
    void switchUserSlot();

signals:
    /// At the end of every switch, that to the user's slot included.
    void slotSwitchFinished();

private:
    struct Request {
        QPointer<QObject> context;
        Callback callback;
    };

    void request(const QString& function, Request request);
    void finishOldest();

    std::unique_ptr<platform::ExtensionContext> m_context;
    bool m_supported = false;
    /// The switches under way. A report does not say which one it ends, but they end in order.
    std::deque<Request> m_requests;
};

} // namespace slotswitcher

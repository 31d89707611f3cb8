#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

namespace platform {
class ExtensionContext;
}

namespace slotswitcher {

class SlotHolds;

/// Moves the phone's data traffic to the care service's SIM card and back. Where the device cannot do that,
/// a request for a dedicated slot finishes before it returns, so callers run the same everywhere.
///
/// Every user makes its own switcher, and hears only of its own switches. An exchange's switcher holds the
/// dedicated slot from its request until it gives the slot back, releases it or goes; the user's slot is
/// asked for only once no switcher of the run holds the dedicated one. A switch that the phone does not
/// report within SWITCH_TIME_LIMIT counts as done, and the exchange goes over the network as it is.
class SlotSwitcher : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    static constexpr std::chrono::seconds SWITCH_TIME_LIMIT{10};

    enum class Role {
        /// Holds the dedicated slot for the exchange that asked for it.
        Exchange,
        /// The application's own: its requests hold nothing, and it gives the slot back whoever holds it.
        Application,
    };

    explicit SlotSwitcher(QObject* parent = nullptr, Role role = Role::Exchange);
    ~SlotSwitcher() override;

    /// Asked for before an exchange with the back end.
    void switchDedicatedNetworkSlot();
    /// Also calls back once, at the end of this very switch, unless the context or the switcher has gone.
    void switchDedicatedNetworkSlot(QObject* context, Callback callback);
    /// Asked for before an SOS.
    void switchDedicatedDataSlot();
    void switchDedicatedDataSlot(QObject* context, Callback callback);
    /// Gives the traffic back once no other exchange holds the dedicated slot; until then this only ends
    /// this switcher's hold, and the last exchange to end gives it back. Where switching is not supported it
    /// reports nothing.
    void switchUserSlot();
    /// Ends this switcher's hold without asking for the user's slot, unless an exchange that has ended asked
    /// for it meanwhile.
    void release();

signals:
    /// At the end of every switch, that to the user's slot included.
    void slotSwitchFinished();

private:
    struct Request {
        QPointer<QObject> context;
        Callback callback;
    };

    void hold();
    void endHold();
    void askForUserSlot();
    void request(const QString& function, Request request);
    void onReport();
    void onTimeLimit();
    void finishOldest();

    std::unique_ptr<platform::ExtensionContext> m_context;
    bool m_supported = false;
    Role m_role;
    /// Set while this switcher holds the dedicated slot.
    QPointer<SlotHolds> m_holds;
    /// The switches under way. A report does not say which one it ends, but they end in order.
    std::deque<Request> m_requests;
    /// Runs for the oldest switch under way.
    QTimer m_timeLimit;
    /// Reports still to come of switches that were counted as done at their time limit.
    int m_lateReports = 0;
};

} // namespace slotswitcher

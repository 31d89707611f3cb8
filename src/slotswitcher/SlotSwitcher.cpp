#include "slotswitcher/SlotSwitcher.h"

#include "platform/Device.h"
#include "platform/ExtensionContext.h"

#include <utility>

namespace slotswitcher {

using platform::ExtensionContext;

/// The run's count of the switchers that hold the dedicated slot.
class SlotHolds : public QObject {
public:
    using QObject::QObject;

    int count = 0;
    /// An exchange has ended and asked for the user's slot while others still held the dedicated one.
    bool isUserSlotWanted = false;
};

SlotSwitcher::SlotSwitcher(QObject* parent, Role role)
    : QObject(parent)
    , m_context(ExtensionContext::createOnAndroid(platform::SLOT_SWITCHER_EXTENSION))
    , m_supported(m_context && m_context->ask("initialize"))
    , m_role(role)
{
    m_timeLimit.setSingleShot(true);
    m_timeLimit.setInterval(SWITCH_TIME_LIMIT);
    connect(&m_timeLimit, &QTimer::timeout, this, &SlotSwitcher::onTimeLimit);
    if (m_supported)
        connect(m_context.get(), &ExtensionContext::status, this, &SlotSwitcher::onReport);
}

// A switcher that goes asks for nothing: it can hear no report.
SlotSwitcher::~SlotSwitcher()
{
    if (m_holds)
        --m_holds->count;
}

void SlotSwitcher::switchDedicatedNetworkSlot()
{
    switchDedicatedNetworkSlot(nullptr, {});
}

void SlotSwitcher::switchDedicatedNetworkSlot(QObject* context, Callback callback)
{
    hold();
    request("switchDedicatedNetworkSlot", {context, std::move(callback)});
}

void SlotSwitcher::switchDedicatedDataSlot()
{
    switchDedicatedDataSlot(nullptr, {});
}

void SlotSwitcher::switchDedicatedDataSlot(QObject* context, Callback callback)
{
    hold();
    request("switchDedicatedDataSlot", {context, std::move(callback)});
}

void SlotSwitcher::switchUserSlot()
{
    SlotHolds* holds = platform::singleInstance<SlotHolds>();
    endHold();
    if (m_role == Role::Application || holds->count == 0)
        askForUserSlot();
    else
        holds->isUserSlotWanted = true;
}

void SlotSwitcher::release()
{
    endHold();
    if (const SlotHolds* holds = platform::singleInstance<SlotHolds>();
        holds->count == 0 && holds->isUserSlotWanted)
        askForUserSlot();
}

void SlotSwitcher::hold()
{
    if (m_role == Role::Application)
        return;
    // An exchange that ended meanwhile still wants the user's slot once this one ends, however it ends.
    SlotHolds* holds = platform::singleInstance<SlotHolds>();
    if (!m_holds) {
        m_holds = holds;
        ++holds->count;
    }
}

void SlotSwitcher::endHold()
{
    if (m_holds)
        --std::exchange(m_holds, nullptr)->count;
}

void SlotSwitcher::askForUserSlot()
{
    platform::singleInstance<SlotHolds>()->isUserSlotWanted = false;
    if (m_supported)
        request("switchUserSlot", {});
}

void SlotSwitcher::request(const QString& function, Request request)
{
    m_requests.push_back(std::move(request));
    if (!m_supported) {
        finishOldest();
        return;
    }
    if (!m_timeLimit.isActive())
        m_timeLimit.start();
    m_context->call(function, {});
}

void SlotSwitcher::onReport()
{
    if (m_lateReports > 0)
        --m_lateReports;
    else
        finishOldest();
}

void SlotSwitcher::onTimeLimit()
{
    if (m_requests.empty())
        return;
    ++m_lateReports;
    finishOldest();
}

void SlotSwitcher::finishOldest()
{
    // Taken out first: a listener may ask for another switch, or delete the switcher.
    Request finished;
    if (!m_requests.empty()) {
        finished = std::move(m_requests.front());
        m_requests.pop_front();
    }
    if (m_supported) {
        m_timeLimit.stop();
        if (!m_requests.empty())
            m_timeLimit.start();
    }
    emit slotSwitchFinished();
    if (finished.context && finished.callback)
        finished.callback();
}

} // namespace slotswitcher

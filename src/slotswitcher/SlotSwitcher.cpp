#include "slotswitcher/SlotSwitcher.h"

#include "platform/ExtensionContext.h"

namespace slotswitcher {

using platform::ExtensionContext;

SlotSwitcher::SlotSwitcher(QObject* parent)
    : QObject(parent)
    , m_context(ExtensionContext::createOnAndroid(platform::SLOT_SWITCHER_EXTENSION))
    , m_supported(m_context && m_context->ask("initialize"))
{
    if (m_supported)
        connect(m_context.get(), &ExtensionContext::status, this, &SlotSwitcher::finishOldest);
}

SlotSwitcher::~SlotSwitcher() = default;

void SlotSwitcher::switchDedicatedNetworkSlot()
{
    switchDedicatedNetworkSlot(nullptr, {});
}

void SlotSwitcher::switchDedicatedNetworkSlot(QObject* context, Callback callback)
{
    request("switchDedicatedNetworkSlot", {context, std::move(callback)});
}

void SlotSwitcher::switchDedicatedDataSlot()
{
    switchDedicatedDataSlot(nullptr, {});
}

void SlotSwitcher::switchDedicatedDataSlot(QObject* context, Callback callback)
{
    request("switchDedicatedDataSlot", {context, std::move(callback)});
}

void SlotSwitcher::switchUserSlot()
{
    if (m_supported)
        request("switchUserSlot", {});
}

void SlotSwitcher::request(const QString& function, Request request)
{
    m_requests.push_back(std::move(request));
    if (m_supported)
        m_context->call(function, {});
    else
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
    emit slotSwitchFinished();
    if (finished.context && finished.callback)
        finished.callback();
}

} // namespace slotswitcher

/*
 * Builds the window at the density class from RuntimeDPIProvider, shows the main view in it, and
 * switches the SIM slot whenever the device reports that the application is activated or
 * deactivated.
 */
#include "app/Main.h"

#include "app/Halvena.h"
#include "app/RuntimeDPIProvider.h"
#include "mobileframework/os/DetectSystem.h"
#include "platform/Device.h"
#include "slotswitcher/SlotSwitcher.h"

using platform::Device;

namespace app {
namespace {

constexpr char NAME[] = "Ornevo";

} // namespace

Main::Main()
    : ApplicationWindow(RuntimeDPIProvider::runtimeDPI())
    , m_slotSwitcher(new slotswitcher::SlotSwitcher(this, slotswitcher::SlotSwitcher::Role::Application))
{
    connect(&Device::current(), &Device::activate, this,
            [this] { m_slotSwitcher->switchDedicatedNetworkSlot(); });
    connect(&Device::current(), &Device::deactivate, this, [this] { m_slotSwitcher->switchUserSlot(); });
    show(mobileframework::ViewClass::of<Halvena>());
}

QString Main::getApplicationName()
{
    // The brackets join the space to the version first, which gives a string. NAME + ' ' alone
    // would only move a pointer.
    return NAME + (' ' + mobileframework::DetectSystem::getApplicationVersion());
}

} // namespace app

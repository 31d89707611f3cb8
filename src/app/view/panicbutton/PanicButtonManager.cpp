/*
 * Asks for confirmation, switches to the dedicated data slot, sends one SOS record and shows the
 * result. Each later stage starts in the callback of the one before, and the slot stays held until
 * the reply comes.
 */
#include "app/view/panicbutton/PanicButtonManager.h"

#include "app/Halvena.h"
#include "app/framework/RecordSender.h"
#include "app/model/SOS.h"
#include "mobileframework/components/Confirmation.h"
#include "mobileframework/view/Message.h"
#include "platform/Device.h"

using mobileframework::Confirmation;
using mobileframework::Message;

namespace app {
namespace {

void sendSOS(slotswitcher::SlotSwitcher& switcher)
{
    // The reply may outlive the switcher, so the callback holds a QPointer, which turns null on
    // destruction. The slot is released after a failure as well as after a success.
    RecordSender::send(std::make_shared<SOS>(), [switcher = QPointer(&switcher)](bool isAccepted) {
        if (switcher)
            switcher->release();
        Message::showKey(isAccepted ? "panicbuttonmanager.sentsucessfull"
                                    : "panicbuttonmanager.errorsendingsos",
                         "panicbuttonmanager.resulttitle");
    });
}

} // namespace

PanicButtonManager* PanicButtonManager::getInstance()
{
    return platform::singleInstance<PanicButtonManager>();
}

void PanicButtonManager::newSOS()
{
    Confirmation::show(qtTrId("panicbuttonmanager.confirmation"), Halvena::instance(), this,
                       [this](const auto&) {
                           m_slotSwitcher.switchDedicatedDataSlot(this, [this] { sendSOS(m_slotSwitcher); });
                       });
}

} // namespace app

/*
 * Hands out contexts that share one SimulatedSimSlots, which must outlive them: "initialize" is
 * answered at once, other functions are noted and reported by a timer.
 */
#include "platform/desktop/SimulatedSimSlots.h"

#include <QTimer>

namespace platform {
namespace {

class SlotContext : public ExtensionContext {
public:
    explicit SlotContext(SimulatedSimSlots& simSlots)
        : m_simSlots(simSlots)
    {
    }

    QVariant call(const QString& function, const QVariantList&) override
    {
        if (function == "initialize")
            return m_simSlots.supported;

        m_simSlots.switches.append(function);
        // With the context as receiver, the timer reports nothing once that context is deleted.
        QTimer::singleShot(m_simSlots.switchTime, this,
                           [this, function] { emit status(function, "status"); });
        return {};
    }

private:
    SimulatedSimSlots& m_simSlots;
};

} // namespace

std::unique_ptr<ExtensionContext> SimulatedSimSlots::createContext()
{
    return std::make_unique<SlotContext>(*this);
}

} // namespace platform

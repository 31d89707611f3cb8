/*
 * Gives out extension contexts on Android only, and reduces a native answer to yes or no.
 */
#include "platform/ExtensionContext.h"

#include "platform/Device.h"

namespace platform {

std::unique_ptr<ExtensionContext> ExtensionContext::createOnAndroid(const QString& extension)
{
    Device& device = Device::current();
    return device.capabilities().isAndroid() ? device.createExtensionContext(extension) : nullptr;
}

bool ExtensionContext::ask(const QString& function)
{
    const QVariant answer = call(function, {});
    // Checking the type first keeps toBool() from turning a number or text into yes.
    return answer.typeId() == QMetaType::Bool && answer.toBool();
}

} // namespace platform

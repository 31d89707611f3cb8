/*
 * Closes an open picker and then reports the outcome through raiseOutcome(), so a second call
 * while it is closed does nothing.
 */
#include "mobileframework/components/Picker.h"

namespace mobileframework {
void Picker::finish(bool confirmed)
{
    if (!isOpen())
        return;
    close();
    raiseOutcome(confirmed);
}

} // namespace mobileframework

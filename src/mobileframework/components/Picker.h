#pragma once

#include "mobileframework/displayobject/Callout.h"

namespace mobileframework {

/// The base of the callouts in which one value is picked. Each serves one pick, and tells the outcome once it
/// has closed; closed in any way but by its buttons "ok" and "cancel", it tells nothing.
class Picker : public mobileframework::Callout {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
public:
    using Callout::Callout;

    /// OK or Cancel.
    Q_INVOKABLE void finish(bool confirmed);

protected:
    virtual void raiseOutcome(bool confirmed) = 0;
};

} // namespace mobileframework

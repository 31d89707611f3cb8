#pragma once

namespace mobileframework {

/// The answer to a Confirmation.
struct ConfirmationEvent {
    enum Type { CONFIRMATION_SET, CONFIRMATION_CANCEL };

    Type type = CONFIRMATION_CANCEL;

    bool confirmed() const { return type == CONFIRMATION_SET; }
};

} // namespace mobileframework

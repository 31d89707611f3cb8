#pragma once

#include <QVariant>

namespace mobileframework {

/// The data that a screen held when it came on the display.
struct NavigateViewEvent {
    QVariant data;
};

} // namespace mobileframework

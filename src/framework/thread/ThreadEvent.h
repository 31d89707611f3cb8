#pragma once

#include <QString>

namespace framework {

/// A message that a background worker sent to the main side.
struct ThreadEvent {
    static constexpr char DATA_CHANGED[] = "data_changed";

    QString message;
};

} // namespace framework

#pragma once

#include <QDate>

namespace app {

/// The days chosen in a GlucoseFilter. Both belong to the range, and the end is never before the start.
struct GlucoseFilterEvent {
    QDate startDate;
    QDate endDate;
};

} // namespace app

#pragma once

#include <QDateTime>

namespace app {

/// The newest reading of a meter read, which is stored by now.
struct GlucoseMeterEvent {
    int rowid = 0;
    QDate date;
    QTime time;
    /// In the patient's unit.
    double value = 0;
};

} // namespace app

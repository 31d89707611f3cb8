#pragma once

#include <QTime>

namespace mobileframework {

/// How a TimePicker ended. Only TIME_PICKER_SET carries a value.
struct TimePickerEvent {
    enum Type { TIME_PICKER_SET, TIME_PICKER_CANCEL };

    Type type = TIME_PICKER_CANCEL;
    QTime time = {};
};

} // namespace mobileframework

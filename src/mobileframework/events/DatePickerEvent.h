#pragma once

#include <QDate>

namespace mobileframework {

/// How a DatePicker ended. Only DATE_PICKER_SET carries a value.
struct DatePickerEvent {
    enum Type { DATE_PICKER_SET, DATE_PICKER_CANCEL };

    Type type = DATE_PICKER_CANCEL;
    QDate date = {};
};

} // namespace mobileframework

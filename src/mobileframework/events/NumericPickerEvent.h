#pragma once

namespace mobileframework {

/// How a NumericPicker ended. Only NUMERIC_PICKER_SET carries a value.
struct NumericPickerEvent {
    enum Type { NUMERIC_PICKER_SET, NUMERIC_PICKER_CANCEL };

    Type type = NUMERIC_PICKER_CANCEL;
    double number = 0;
};

} // namespace mobileframework

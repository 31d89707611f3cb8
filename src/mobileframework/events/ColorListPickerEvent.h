#pragma once

namespace mobileframework {

/// How a ColorListPicker ended. Only COLOR_LIST_PICKER_SET carries a value.
struct ColorListPickerEvent {
    enum Type { COLOR_LIST_PICKER_SET, COLOR_LIST_PICKER_CANCEL };

    Type type = COLOR_LIST_PICKER_CANCEL;
    /// As 0xRRGGBB; 0 when none is selected.
    int selectedColor = 0;
};

} // namespace mobileframework

#pragma once

#include <QVariant>

namespace mobileframework {

/// How a ListPicker ended. Only LIST_PICKER_SET carries a value.
struct ListPickerEvent {
    enum Type { LIST_PICKER_SET, LIST_PICKER_CANCEL };

    Type type = LIST_PICKER_CANCEL;
    /// Invalid when none is selected.
    QVariant selectedItem = {};
};

} // namespace mobileframework

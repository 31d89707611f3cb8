#pragma once

#include "sqlite/MobileEntity.h"
#include "sqlite/managers/MobileManager.h"

#include <QPointer>

namespace app {

/// What a list screen hands to its edit screen.
struct EditData {
    QPointer<sqlite::MobileManager> manager;
    /// The list's own record, not a copy; or a new one, which joins the list when it is saved.
    sqlite::MobileEntityPtr entity = {};
};

} // namespace app

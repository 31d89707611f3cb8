#pragma once

#include "sqlite/MobileEntity.h"

#include <functional>

namespace app {

/// Saves a record the way the patient's own entries are saved.
class RecordSaver {
public:
    /// Asks for the dedicated network slot, stores the record, uploads it and gives the slot back; all of it
    /// whether or not the context still lives. What goes wrong is shown. The context, if it lives, hears
    /// whether the record is stored, which is before the upload has ended and may be from within this call.
    static void save(const sqlite::MobileEntityPtr& entity, QObject* context,
                     const std::function<void(bool isStored)>& done);
};

} // namespace app

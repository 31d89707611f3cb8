#pragma once

#include "framework/datamanager/model/Entity.h"

namespace sqlite {

/// The base of every record that has a table. A class tags a field for its table with Q_CLASSINFO:
///
/// | Q_CLASSINFO                | the column                                              |
/// |----------------------------|---------------------------------------------------------|
/// | "NewField", "name"         | is added to an existing table that lacks it             |
/// | "NewField", "name=default" | likewise, with a default value                          |
/// | "Index", "name"            | has an index                                            |
/// | "Protected", "name"        | holds the text under the device's key, never in clear   |
class MobileEntity : public framework::Entity {
    Q_OBJECT
    /// The row's id; 0 until the row is inserted or read.
    ENTITY_TRANSIENT(int, rowid, Rowid)
    /// The row's upload state: ADDED or MODIFIED while pending, UNCHANGED once the back end has accepted
    /// it, and FRESH for a row that came from the back end.
    ENTITY_TRANSIENT(int, mobileentitystate, Mobileentitystate)

    bool isSincronized() const { return mobileentitystate() != ADDED && mobileentitystate() != MODIFIED; }
};

using MobileEntityPtr = std::shared_ptr<MobileEntity>;

} // namespace sqlite

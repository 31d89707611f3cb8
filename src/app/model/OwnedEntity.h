#pragma once

#include "sqlite/MobileEntity.h"

namespace app {

/// A record that the patient makes on the device and that is then sent to the back end.
class OwnedEntity : public sqlite::MobileEntity {
    Q_OBJECT
    /// The back end's key; not above 0 until it is known (see sqlite::RemoteKeys).
    ENTITY_FIELD(qint64, id, Id)
    ENTITY_FIELD(qint64, userid, Userid)

protected:
    /// Belongs to the current user.
    OwnedEntity();
    explicit OwnedEntity(framework::Blank) { }
};

} // namespace app

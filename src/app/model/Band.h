#pragma once

#include "app/model/OwnedEntity.h"

namespace app {

/// A range of glucose values, in the unit that the patient used when making it.
class Band : public OwnedEntity {
    Q_OBJECT
    ENTITY_FIELD(double, min, Min)
    ENTITY_FIELD(double, max, Max)

    /// Both bounds are inside.
    bool contains(double value) const { return min() <= value && value <= max(); }

protected:
    using OwnedEntity::OwnedEntity;
};

} // namespace app

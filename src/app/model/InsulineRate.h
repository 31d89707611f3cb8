#pragma once

#include "app/model/Band.h"

namespace app {

/// The insulin units proposed for a reading in a band.
class InsulineRate : public Band {
    Q_OBJECT
    ENTITY_TYPE(InsulineRate)
    ENTITY_FIELD(double, units, Units)

    InsulineRate() = default;
    explicit InsulineRate(framework::Blank blank)
        : Band(blank)
    {
    }
};

} // namespace app

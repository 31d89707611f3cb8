#pragma once

#include "app/model/Band.h"

namespace app {

/// The colour of the readings in a band.
class GlucoseRate : public Band {
    Q_OBJECT
    ENTITY_TYPE(GlucoseRate)
    /// 24-bit RGB.
    ENTITY_FIELD(qint64, color, Color)

    GlucoseRate() = default;
    explicit GlucoseRate(framework::Blank blank)
        : Band(blank)
    {
    }
};

} // namespace app

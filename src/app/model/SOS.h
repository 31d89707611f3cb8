#pragma once

#include "framework/datamanager/model/Entity.h"

namespace app {

/// An emergency call. It is only sent, and the application knows no position to put in it.
class SOS : public framework::Entity {
    Q_OBJECT
    ENTITY_TYPE(SOS)
    ENTITY_FIELD(qint64, userid, Userid)
    ENTITY_FIELD(double, latitude, Latitude)
    ENTITY_FIELD(double, longitude, Longitude)

    /// Of the current user, and marked added.
    SOS();
};

} // namespace app

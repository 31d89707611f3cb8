#pragma once

#include "sqlite/MobileEntity.h"

namespace app {

/// What the four kinds of prescription share. Date and time are as the back end sent them.
class Prescription : public sqlite::MobileEntity {
    Q_OBJECT
    ENTITY_FIELD(QString, doctorname, Doctorname)
    ENTITY_FIELD(QString, date, Date)
    ENTITY_FIELD(QString, time, Time)
    ENTITY_FIELD(QString, notes, Notes)
};

} // namespace app

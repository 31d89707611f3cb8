#pragma once

#include "sqlite/MobileEntity.h"

namespace app {

/// The meal-plan texts of a day. It has a table, which nothing fills yet.
class AlimentarPlan : public sqlite::MobileEntity {
    Q_OBJECT
    ENTITY_TYPE(AlimentarPlan)
    ENTITY_FIELD(qint64, id, Id)
    ENTITY_FIELD(QString, breakfast, Breakfast)
    ENTITY_FIELD(QString, morningsnack, Morningsnack)
    ENTITY_FIELD(QString, lunch, Lunch)
    ENTITY_FIELD(QString, afternoonsnack, Afternoonsnack)
    ENTITY_FIELD(QString, dinner, Dinner)
    ENTITY_FIELD(QString, supper, Supper)
};

} // namespace app

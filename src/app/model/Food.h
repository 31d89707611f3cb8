#pragma once

#include "app/model/Unit.h"
#include "sqlite/MobileEntity.h"

#include <optional>

namespace app {

/// One food of the care service's carbohydrate table.
class Food : public sqlite::MobileEntity {
    Q_OBJECT
    ENTITY_TYPE(Food)
    ENTITY_FIELD(QString, name, Name)
    /// A Unit's id; 0 is none.
    ENTITY_FIELD(qint64, unitid, Unitid)
    /// Grams in one unit.
    ENTITY_FIELD(double, carbohydrates, Carbohydrates)
    /// How many units the patient has picked on a calculator.
    ENTITY_TRANSIENT(int, quantity, Quantity)

    std::optional<Unit> unit() const;
    void setUnit(const Unit& unit) { setUnitid(unit.id); }
};

} // namespace app

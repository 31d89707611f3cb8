#pragma once

#include "app/model/OwnedEntity.h"
#include "framework/datamanager/model/EntityList.h"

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

/// The first band of the list that holds the value; null when none does, or there is no list.
template <std::derived_from<Band> T>
std::shared_ptr<T> findBand(const framework::EntityListPtr& bands, double value)
{
    if (!bands)
        return {};
    for (const std::shared_ptr<T>& band : bands->as<T>()) {
        if (band->contains(value))
            return band;
    }
    return {};
}

} // namespace app

#pragma once

#include "app/framework/MobileManager.h"
#include "app/model/Lookups.h"

namespace app {

/// The run's list of Food records, sorted by name, and the units in which they are measured. The list is
/// replaced after every login and full synchronisation.
class FoodManager : public app::MobileManager {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using MobileManager::MobileManager;

    static FoodManager* getInstance();
    /// Takes the rows of the loader that has just reported, and ends it. After a failure of the loader it
    /// shows the error and keeps the list.
    static void loadDataFromWorker();

    static QList<Unit> units() { return Lookups::units(); }
    static std::optional<Unit> getUnit(int id) { return Lookups::unit(id); }
    /// Lets the units be named anew, in the language of their next use.
    static void resetUnits() { Lookups::resetUnits(); }
};

} // namespace app

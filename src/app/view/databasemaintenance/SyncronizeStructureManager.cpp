#include "app/view/databasemaintenance/SyncronizeStructureManager.h"

#include "app/framework/Errors.h"
#include "app/model/Alert.h"
#include "app/model/AlimentarPlan.h"
#include "app/model/Food.h"
#include "app/model/Glucose.h"
#include "app/model/GlucoseRate.h"
#include "app/model/Injection.h"
#include "app/model/InsulineRate.h"
#include "app/model/PrescriptionBasalInsulin.h"
#include "app/model/PrescriptionBolusInsulin.h"
#include "app/model/PrescriptionFingerPricking.h"
#include "app/model/PrescriptionPill.h"
#include "app/model/UnansweredAlert.h"
#include "app/model/User.h"
#include "framework/datamanager/xml/XMLLoader.h"
#include "sqlite/Connection.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/helpers/EntityStructure.h"
#include "sqlite/parameters/Parameter.h"

using sqlite::Parameter;
using sqlite::SQLiteManager;

namespace app {
namespace {

/// Names the configuration's element and the parameter alike.
constexpr char DATABASE_VERSION[] = "databaseversion";

constexpr const framework::EntityType& (*TABLES[])() = {
    &User::staticType,
    &GlucoseRate::staticType,
    &InsulineRate::staticType,
    &Food::staticType,
    &AlimentarPlan::staticType,
    &Glucose::staticType,
    &Injection::staticType,
    &PrescriptionPill::staticType,
    &PrescriptionFingerPricking::staticType,
    &PrescriptionBasalInsulin::staticType,
    &PrescriptionBolusInsulin::staticType,
    &Alert::staticType,
    &UnansweredAlert::staticType,
};

} // namespace

void SyncronizeStructureManager::syncronize(bool force)
{
    const int version = framework::XMLLoader::element(DATABASE_VERSION).toInt();
    if (!force && version <= Parameter::getValue(DATABASE_VERSION, "-1").toInt())
        return;

    // Forgotten until all is done, so that a forced run that fails is also taken up again.
    Parameter::removeField(DATABASE_VERSION);
    bool isComplete = true;
    for (const auto type : TABLES)
        isComplete &= succeeded(SQLiteManager::createTable(type()));
    SQLiteManager::shrink();
    if (isComplete)
        Parameter::setValue(DATABASE_VERSION, version);
}

bool SyncronizeStructureManager::recognises(sqlite::Connection& database)
{
    bool hasTables = false;
    for (const auto type : TABLES) {
        const QStringList columns = database.columnsOf(type().name());
        if (columns.isEmpty())
            continue;
        hasTables = true;
        for (const sqlite::SQLiteField& field : sqlite::EntityStructure::getFields(type())) {
            if (!field.isNewField && !columns.contains(field.name))
                return false;
        }
    }
    return hasTables;
}

} // namespace app

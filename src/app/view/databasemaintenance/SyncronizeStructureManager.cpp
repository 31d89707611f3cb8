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

/// A file that was lost or emptied since the version was stored lacks them all.
bool lacksTables()
{
    return std::any_of(std::begin(TABLES), std::end(TABLES),
                       [](const auto type) { return !SQLiteManager::existTable(type()); });
}

/// Whether the table's columns are those that syncronize() makes, of this build or an older one. Of another
/// type, the values would be compared as texts; one that takes no null would refuse the saves.
bool isAsMade(const framework::EntityType& type, const framework::Rows& columns)
{
    QHash<QString, QString> madeTypes;
    for (const sqlite::SQLiteField& field : sqlite::EntityStructure::getFields(type))
        madeTypes.insert(field.name, field.sqlType());
    QStringList names;
    for (const framework::Row& column : columns) {
        const QString name = column["name"].toString().toLower();
        names.append(name);
        if (!madeTypes.contains(name) || madeTypes[name] != column["type"].toString().toLower()
            || column["notnull"].toInt() != 0 || column["pk"].toInt() != 0 || column["hidden"].toInt() != 0)
            return false;
    }
    const QList<sqlite::SQLiteField>& fields = sqlite::EntityStructure::getFields(type);
    return std::all_of(fields.begin(), fields.end(), [&](const sqlite::SQLiteField& field) {
        return field.isNewField || names.contains(field.name);
    });
}

} // namespace

void SyncronizeStructureManager::syncronize(bool force)
{
    const int version = framework::XMLLoader::element(DATABASE_VERSION).toInt();
    if (!force && version <= Parameter::getValue(DATABASE_VERSION, "-1").toInt() && !lacksTables())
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
    // A trigger would act at every later save; a view can stand in a table's place, and takes no rows.
    if (!database.execute("select 1 from sqlite_master where type in ('trigger', 'view')").isEmpty())
        return false;
    bool hasTables = false;
    for (const auto type : TABLES) {
        const framework::Rows columns = database.execute(
            "select name, type, \"notnull\", pk, hidden from pragma_table_xinfo(?)", {type().name()});
        if (columns.isEmpty())
            continue;
        hasTables = true;
        if (!isAsMade(type(), columns))
            return false;
    }
    return hasTables;
}

} // namespace app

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
#include "sqlite/helpers/SQLiteQueryHelper.h"
#include "sqlite/parameters/Parameter.h"

#include <QRegularExpression>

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

/// A statement in a normal form: lower case, one blank between words, and none beside a bracket or a comma.
QString normalised(const QString& sql)
{
    static const QRegularExpression blankBesideSign(R"( ?([(),]) ?)");
    return sql.toLower().simplified().replace(blankBesideSign, R"(\1)");
}

/// The parts of a list between commas that stand outside brackets and quotes.
QStringList partsOf(const QString& list)
{
    QStringList parts{QString()};
    int depth = 0;
    QChar quote;
    for (const QChar c : list) {
        if (!quote.isNull())
            quote = c == quote ? QChar() : quote;
        else if (c == '\'' || c == '"' || c == '`' || c == '[')
            quote = c == '[' ? QChar(']') : c;
        else
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (c == ',' && depth == 0 && quote.isNull())
            parts.append(QString());
        else
            parts.last().append(c);
    }
    return parts;
}

/// Whether the table is defined as syncronize() defines it, of this build or an older one: by its columns
/// alone, each as it is created or as a new field is added, with no constraint of its own. A unique moment
/// that replaces on conflict would have a later reading take an earlier one's place in silence.
bool isDefinedAsMade(const framework::EntityType& type, const QString& sql)
{
    const QString head = "create table " + type.name().toLower() + '(';
    const QString statement = normalised(sql);
    if (!statement.startsWith(head) || !statement.endsWith(')'))
        return false;
    QSet<QString> made;
    for (const sqlite::SQLiteField& field : sqlite::EntityStructure::getFields(type)) {
        made.insert(normalised(field.getFieldStatement()));
        if (field.isNewField && !field.defaultValue.isNull())
            made.insert(normalised(field.getFieldStatement() + " default "
                                   + sqlite::SQLiteQueryHelper::getLiteral(field.defaultValue)));
    }
    const QStringList parts = partsOf(statement.sliced(head.size()).chopped(1));
    return std::all_of(parts.begin(), parts.end(), [&](const QString& part) { return made.contains(part); });
}

/// Whether each index of the application's tables is one that syncronize() makes. A unique one would refuse
/// a second reading of the same minute.
bool hasIndexesAsMade(sqlite::Connection& database)
{
    QSet<QString> tables;
    QSet<QString> made;
    for (const auto type : TABLES) {
        tables.insert(type().name().toLower());
        for (const sqlite::SQLiteField& field : sqlite::EntityStructure::getFields(type())) {
            if (field.haveIndex)
                made.insert(
                    normalised(QString("create index IX_%1_%2 on %1(%2)").arg(type().name(), field.name)));
        }
    }
    for (const framework::Row& index :
         database.execute("select tbl_name, sql from sqlite_master where type = 'index'")) {
        if (tables.contains(index["tbl_name"].toString().toLower())
            && !made.contains(normalised(index["sql"].toString())))
            return false;
    }
    return true;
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
    if (!hasIndexesAsMade(database))
        return false;
    bool hasTables = false;
    for (const auto type : TABLES) {
        const framework::Rows columns = database.execute(
            "select name, type, \"notnull\", pk, hidden from pragma_table_xinfo(?)", {type().name()});
        if (columns.isEmpty())
            continue;
        hasTables = true;
        const framework::Rows definition = database.execute(
            "select sql from sqlite_master where type = 'table' and name = ?", {type().name()});
        if (!isAsMade(type(), columns) || definition.size() != 1
            || !isDefinedAsMade(type(), definition.first()["sql"].toString()))
            return false;
    }
    return hasTables;
}

} // namespace app

#include "gateway/services/FreeQuery.h"

#include "gateway/Database.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace gateway {
namespace {

// A query that would never end is stopped here.
constexpr int MAX_STEPS = 5'000'000;
constexpr int MAX_VALUE_SIZE = 1024 * 1024;

/// The condition for the rows of a table that a patient may see; null when the table is closed.
QString visibleRows(Database& database, const QString& table, int patient)
{
    if (table == "food")
        return "true";
    if (table == "user")
        return QString("id = %1").arg(patient);
    return database.columns(table).contains("userid") ? QString("userid = %1").arg(patient) : QString();
}

} // namespace

QList<QVariantMap> runFreeQuery(Database& database, int patient, const QString& query)
{
    Database copy(":memory:");
    copy.execute("attach ? as care", {database.path()});
    for (const QVariantMap& row : database.rows("select name from sqlite_schema where type = 'table'")) {
        const QString table = row["name"].toString();
        if (!query.contains(table, Qt::CaseInsensitive))
            continue;
        if (const QString condition = visibleRows(database, table, patient); !condition.isNull())
            copy.execute(
                QString("create table main.%1 as select * from care.%1 where %2").arg(table, condition));
    }
    copy.execute("detach care");

    sqlite3* handle = copy.connection().getHandle();
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, MAX_VALUE_SIZE);
    const auto interrupt = [](void*) { return 1; };
    sqlite3_progress_handler(handle, MAX_STEPS, interrupt, nullptr);
    return copy.rows("select " + query);
}

} // namespace gateway

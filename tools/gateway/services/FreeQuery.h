#pragma once

#include <QVariant>

namespace gateway {

class Database;

/// The rows of a select statement that a patient sent without its first word. Throws std::runtime_error.
///
/// It runs on a copy in memory of what that patient may see, so whatever its text, it can change nothing
/// and can read neither an account nor another patient's rows.
QList<QVariantMap> runFreeQuery(Database& database, int patient, const QString& query);

} // namespace gateway

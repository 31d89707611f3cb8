/*
 * Keeps texts by key in one table, over a single connection held by a shared Store object. Each
 * statement goes through execute(), which throws SQLError while the store is not open. Booleans
 * and the tests for presence rest on getValue() and setValue(), so they follow the same rules for
 * missing keys.
 */
#include "sqlite/parameters/Parameter.h"

#include "platform/Device.h"
#include "sqlite/Connection.h"

namespace sqlite {
namespace {

struct Store : QObject {
    using QObject::QObject;

    // Null before initialize() and again after close().
    std::unique_ptr<Connection> connection;
};

std::unique_ptr<Connection>& connection()
{
    return platform::singleInstance<Store>()->connection;
}

framework::Rows execute(const QString& sql, const QVariantList& parameters = {})
{
    if (!connection())
        throw SQLError("the parameter store is not open");
    return connection()->execute(sql, parameters);
}

} // namespace

void Parameter::initialize()
{
    connection() = std::make_unique<Connection>(Connection::fileOf("parameters"));
    // Any other type for the value would turn "007" into 7.
    execute("create table if not exists fieldvalue (field text primary key, value text)");
}

void Parameter::close()
{
    connection().reset();
}

void Parameter::setValue(const QString& key, const QVariant& value)
{
    const QString text = value.toString();
    // A null text is stored as the word "null", which is why a key made by addField() counts as
    // existing and reads back as "null".
    execute("insert or replace into fieldvalue (field, value) values (?, ?)",
            {key, text.isNull() ? "null" : text});
}

void Parameter::setBoolean(const QString& key, bool value)
{
    setValue(key, value ? "1" : "0");
}

QString Parameter::getValue(const QString& key, const QString& defaultValue)
{
    const framework::Rows rows = execute("select value from fieldvalue where field = ?", {key});
    // The default stands in only for a missing row, not for an empty value.
    return rows.isEmpty() ? defaultValue : rows.first()["value"].toString();
}

bool Parameter::getBoolean(const QString& key, bool defaultValue)
{
    return getValue(key, defaultValue ? "1" : "0") == "1";
}

bool Parameter::haveValue(const QString& key, const QString& value)
{
    const QString stored = getValue(key);
    // QString treats null and empty as equal, so nullness is compared separately. Without that, a
    // missing key would equal an empty text.
    return stored.isNull() == value.isNull() && stored == value;
}

void Parameter::removeField(const QString& key)
{
    execute("delete from fieldvalue where field = ?", {key});
}

} // namespace sqlite

#pragma once

#include "sqlite/SQLError.h"

#include <QVariant>

namespace sqlite {

/// The device's own settings, as texts by key, in a database file apart from the records. Nothing is cached,
/// and every operation may throw SQLError.
class Parameter {
public:
    /// Opens "parameters.db"; comes before everything else.
    static void initialize();
    static void close();

    /// Stores the value's text, and "null" for none. A failure leaves the old value.
    static void setValue(const QString& key, const QVariant& value);
    static void setBoolean(const QString& key, bool value);
    static QString getValue(const QString& key, const QString& defaultValue = {});
    /// Only what setBoolean() stores for true reads as true.
    static bool getBoolean(const QString& key, bool defaultValue = false);
    /// A key that is not stored equals only the null text.
    static bool haveValue(const QString& key, const QString& value);

    static void addField(const QString& key) { setValue(key, {}); }
    static void removeField(const QString& key);
    static bool existField(const QString& key) { return !getValue(key).isNull(); }
};

} // namespace sqlite

#pragma once

#include "framework/datamanager/model/EntityField.h"

namespace sqlite {

/// One column of a record class's table.
struct SQLiteField {
    explicit SQLiteField(const framework::EntityField& property);

    bool isBoolean() const { return property.kind() == framework::EntityField::Kind::Boolean; }
    bool isString() const { return property.kind() == framework::EntityField::Kind::String; }
    /// The column's definition, as "carbohydrates real".
    QString getFieldStatement() const { return name + ' ' + sqlType(); }
    /// The column's declared type: "text", "real" or "integer".
    QString sqlType() const;

    framework::EntityField property;
    QString name;
    bool isNewField = false;
    /// Of a new field; may be null.
    QString defaultValue;
    bool haveIndex = false;
    bool isProtected = false;
};

} // namespace sqlite

/*
 * Maps a stored field to its column, with the name in lower case; booleans and whole numbers share
 * the type "integer".
 */
#include "sqlite/helpers/SQLiteField.h"

namespace sqlite {

SQLiteField::SQLiteField(const framework::EntityField& property)
    : property(property)
    , name(property.name().toLower())
{
}

QString SQLiteField::sqlType() const
{
    const bool isNumber = property.kind() == framework::EntityField::Kind::Number;
    return isString() ? "text" : isNumber ? "real" : "integer";
}

} // namespace sqlite

#include "sqlite/helpers/SQLiteField.h"

namespace sqlite {

SQLiteField::SQLiteField(const framework::EntityField& property)
    : property(property)
    , name(property.name().toLower())
{
}

QString SQLiteField::getFieldStatement() const
{
    const bool isNumber = property.kind() == framework::EntityField::Kind::Number;
    return name + (isString() ? " text" : isNumber ? " real" : " integer");
}

} // namespace sqlite

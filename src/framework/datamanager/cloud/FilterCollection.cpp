#include "framework/datamanager/cloud/FilterCollection.h"

#include "framework/utils/Dates.h"

#include <stdexcept>

namespace framework {

Filter::Filter(QString field, QString condition, const QVariant& value, bool isConditionCollection)
    : field(std::move(field))
    , condition(std::move(condition))
    , value(value)
    , isConditionCollection(isConditionCollection)
{
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        this->value = Dates::toDateISO(Dates::toDate(value));
}

void FilterCollection::addFilter(const QString& field, const QString& condition, const QVariant& value)
{
    if (value.isNull() && condition != Condition::IS_NULL && condition != Condition::IS_NOT_NULL)
        throw std::invalid_argument("Condition missing value !");
    add(Filter(field, condition, value));
}

void FilterCollection::addFilterCollection(const QString& field, const QString& condition,
                                           const QVariantList& values)
{
    add(Filter(field, condition, values, true));
}

QVariantList FilterCollection::getFilterArray() const
{
    QVariantList array;
    for (const Filter& filter : m_filters) {
        array.append(QVariantMap{{"field", filter.field},
                                 {"condition", filter.condition},
                                 {"value", filter.value},
                                 {"isConditionCollection", filter.isConditionCollection}});
    }
    return array;
}

} // namespace framework

#include "framework/datamanager/cloud/QueryHelper.h"

#include "framework/datamanager/cloud/Condition.h"

namespace framework {
namespace {

QString literal(const QString& condition, const QVariant& value)
{
    if (value.isNull())
        return "null";
    const bool isList = condition == Condition::IN || condition == Condition::NOT_IN;
    if (isList || value.typeId() != QMetaType::QString)
        return value.toString();
    return '\'' + value.toString().replace('\'', "''") + '\'';
}

QString clause(const QString& opening, const QStringList& terms, const QString& separator)
{
    return terms.isEmpty() ? QString() : opening + terms.join(separator);
}

} // namespace

QueryHelper::QueryHelper(QString table)
    : m_table(std::move(table))
{
}

void QueryHelper::addField(const QString& expression, const QString& alias)
{
    m_fields.append(alias.isEmpty() ? expression : expression + " as " + alias);
}

void QueryHelper::addFilter(const QString& field, const QString& condition, const QVariant& value,
                            const QString& trailingText)
{
    const QString term = field + ' ' + condition + ' ' + literal(condition, value);
    m_filters.append(trailingText.isEmpty() ? term : term + ' ' + trailingText);
}

void QueryHelper::addOrder(const QString& expression, bool ascending)
{
    m_orders.append(ascending ? expression : expression + " desc");
}

QString QueryHelper::getSQL() const
{
    return clause(" ", m_fields, ", ") + " from " + m_table + clause(" where ", m_filters, " ")
           + clause(" group by ", m_groups, ", ") + clause(" order by ", m_orders, ", ");
}

} // namespace framework

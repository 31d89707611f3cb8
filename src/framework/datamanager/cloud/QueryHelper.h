#pragma once

#include <QStringList>
#include <QVariant>

namespace framework {

/// Composes a free query for the back end: a select without its leading word.
class QueryHelper {
public:
    explicit QueryHelper(QString table);

    void addField(const QString& expression, const QString& alias = {});
    /// A text becomes an SQL literal, except for "in" and "not_in", whose parenthesised list the caller
    /// writes. The trailing text is a connective of Condition.
    void addFilter(const QString& field, const QString& condition, const QVariant& value,
                   const QString& trailingText = {});
    void addGroup(const QString& expression) { m_groups.append(expression); }
    void addOrder(const QString& expression, bool ascending = true);

    QString getSQL() const;

private:
    QString m_table;
    QStringList m_fields;
    QStringList m_filters;
    QStringList m_groups;
    QStringList m_orders;
};

} // namespace framework

#pragma once

#include "framework/datamanager/cloud/Condition.h"

#include <QVariant>

namespace framework {

/// One term of a remote read: a column of the back end, an operator of Condition and a value.
struct Filter {
    /// A date is kept as its text "YYYY-MM-DD".
    explicit Filter(QString field = {}, QString condition = {}, const QVariant& value = {},
                    bool isConditionCollection = false);

    QString field;
    QString condition;
    QVariant value;
    /// Whether the value is an array of values.
    bool isConditionCollection;
};

/// The terms that the records of a remote read must meet.
class FilterCollection {
public:
    FilterCollection() = default;
    explicit FilterCollection(const Filter& first) { add(first); }

    void add(const Filter& filter) { m_filters.append(filter); }
    /// Throws std::invalid_argument when a condition that needs a value has none.
    void addFilter(const QString& field, const QString& condition, const QVariant& value = {});
    void addFilterCollection(const QString& field, const QString& condition, const QVariantList& values);

    /// The terms as they travel, in the order in which they were added.
    QVariantList getFilterArray() const;

private:
    QList<Filter> m_filters;
};

} // namespace framework

#pragma once

#include <QVariant>

namespace framework {

struct Sorter {
    static constexpr char ASCENDING[] = "asc";
    static constexpr char DESCENDING[] = "desc";

    QString field;
    QString order = ASCENDING;
};

/// The order of the records of a read, most significant term first.
class SorterCollection {
public:
    SorterCollection() = default;
    explicit SorterCollection(const Sorter& first) { add(first); }

    void add(const Sorter& sorter) { m_sorters.append(sorter); }
    void addSorter(const QString& field, const QString& order = Sorter::ASCENDING) { add({field, order}); }

    const QList<Sorter>& sorters() const { return m_sorters; }
    /// The terms as they travel.
    QVariantList getSorterArray() const;

private:
    QList<Sorter> m_sorters;
};

} // namespace framework

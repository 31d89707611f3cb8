#include "framework/datamanager/cloud/SorterCollection.h"

namespace framework {

QVariantList SorterCollection::getSorterArray() const
{
    QVariantList array;
    for (const Sorter& sorter : m_sorters)
        array.append(QVariantMap{{"field", sorter.field}, {"order", sorter.order}});
    return array;
}

} // namespace framework

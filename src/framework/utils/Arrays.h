#pragma once

#include <QVariant>

namespace framework {

/// Lists that come as values of unknown type.
class Arrays {
public:
    /// False only for a list or a list model that has elements.
    static bool isEmpty(const QVariant& value);

    /// The elements of any sequence as a plain list.
    template <typename Sequence>
    static QVariantList fromVector(const Sequence& sequence)
    {
        QVariantList list;
        for (const auto& element : sequence)
            list.append(QVariant::fromValue(element));
        return list;
    }
};

} // namespace framework

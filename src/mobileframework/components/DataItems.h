#pragma once

#include <QVariant>

#include <optional>

namespace mobileframework {

/// Reads the items that a layout hands to a picker or a chart. An item is a text, a map, a gadget or an
/// object.
class DataItems {
public:
    /// The items of a list of any kind, or of a list model: its first own role, else the displayed one.
    static QVariantList listOf(const QVariant& dataProvider);
    /// None when the item has no such field.
    static std::optional<QVariant> fieldOf(const QVariant& item, const QString& name);
    /// Whether both are the same object, or equal values.
    static bool same(const QVariant& one, const QVariant& other);
    /// The value as C++ would have given it: script values are converted, and null becomes invalid.
    static QVariant plain(const QVariant& value);
};

} // namespace mobileframework

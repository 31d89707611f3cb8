#pragma once

#include <QVariant>

/// A value on the wire is a QVariant:
///
/// | AMF                          | QVariant holds                               |
/// |------------------------------|----------------------------------------------|
/// | null, undefined              | nothing (a null QString is written as null)  |
/// | boolean, integer, number     | bool, int, double                            |
/// | string, XML                  | QString, never a null one                    |
/// | date                         | QDateTime in UTC                             |
/// | byte array                   | QByteArray                                   |
/// | dense array                  | QVariantList                                 |
/// | untyped object, sparse array | QVariantMap                                  |
/// | typed object                 | amf::Object                                  |
/// | ArrayCollection              | amf::ArrayCollection                         |
/// | ObjectProxy                  | what it wraps                                |
namespace amf {

/// An object that travels under a remote class name.
struct Object {
    QString className;
    QVariantMap members;

    bool operator==(const Object&) const = default;
};

/// The remoting collection type.
struct ArrayCollection {
    static constexpr char REMOTE_NAME[] = "flex.messaging.io.ArrayCollection";

    QVariantList source;

    bool operator==(const ArrayCollection&) const = default;
};

/// Whether the value is exactly of type T, with no conversion.
template <typename T>
bool holds(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<T>();
}

/// An object of the given class, or an untyped one when the name is empty.
inline QVariant makeObject(const QString& className, const QVariantMap& members)
{
    return className.isEmpty() ? QVariant(members) : QVariant::fromValue(Object{className, members});
}

/// The class name of a typed object; null for any other value.
inline QString classNameOf(const QVariant& value)
{
    return value.value<Object>().className;
}

/// The items of an array or a collection; none for any other value.
inline QVariantList itemsOf(const QVariant& value)
{
    if (holds<ArrayCollection>(value))
        return value.value<ArrayCollection>().source;
    return holds<QVariantList>(value) ? value.toList() : QVariantList();
}

/// The members of an object, typed or not; none for any other value.
inline QVariantMap membersOf(const QVariant& value)
{
    return holds<Object>(value) ? value.value<Object>().members : value.toMap();
}

} // namespace amf

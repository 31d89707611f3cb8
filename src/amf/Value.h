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

/// The members of an object, typed or not; none for any other value.
inline QVariantMap membersOf(const QVariant& value)
{
    return holds<Object>(value) ? value.value<Object>().members : value.toMap();
}

} // namespace amf

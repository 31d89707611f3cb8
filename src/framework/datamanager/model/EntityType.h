#pragma once

#include "framework/datamanager/model/EntityField.h"

#include <memory>
#include <type_traits>

namespace framework {

class Entity;
using EntityPtr = std::shared_ptr<Entity>;
using Entities = QList<EntityPtr>;

/// A result row: its values by column name or alias.
using Row = QVariantMap;
using Rows = QList<Row>;

/// A record class whose plain constructor asks the clock or the session also has one that takes this and
/// asks nothing. Records that are filled from a row or from the wire are made with it, on any thread.
struct Blank { };

/// A record class as a value. There is one for each class: `Glucose::staticType()`.
///
/// A class tags a Number field whose value may be missing, and must then not read as 0, with
/// `Q_CLASSINFO("Optional", "name")`.
class EntityType {
    Q_DISABLE_COPY_MOVE(EntityType)
public:
    static constexpr char OPTIONAL[] = "Optional";

    template <typename T>
    explicit EntityType(std::type_identity<T>)
        : EntityType(T::staticMetaObject, &make<T>, &makeBlank<T>)
    {
    }

    /// The class's name without its namespace; also that of its table and of its remote type.
    const QString& name() const { return m_name; }
    const QMetaObject& metaObject() const { return m_metaObject; }

    /// The fields that are stored and sent, inherited ones first.
    const QList<EntityField>& fields() const { return m_fields; }
    /// One of fields(), or none.
    const EntityField* field(QStringView name) const;

    /// A new record with the start values of its class.
    EntityPtr create() const { return m_create(); }
    /// A fresh record that holds those members of the row that are its fields.
    EntityPtr create(const Row& row) const;
    EntityPtr createBlank() const { return m_createBlank(); }

private:
    using Factory = EntityPtr (*)();

    EntityType(const QMetaObject& metaObject, Factory create, Factory createBlank);

    template <typename T>
    static EntityPtr make()
    {
        return std::make_shared<T>();
    }
    template <typename T>
    static EntityPtr makeBlank()
    {
        if constexpr (std::is_constructible_v<T, Blank>)
            return std::make_shared<T>(Blank{});
        else
            return std::make_shared<T>();
    }

    const QMetaObject& m_metaObject;
    QString m_name;
    QList<EntityField> m_fields;
    Factory m_create;
    Factory m_createBlank;
};

} // namespace framework

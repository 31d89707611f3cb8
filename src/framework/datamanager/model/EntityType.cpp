/*
 * Derives a record class's fields from its Qt meta-object once, at construction, and then uses
 * that list to find a field by name or to fill a blank record from a row.
 */
#include "framework/datamanager/model/EntityType.h"

#include "framework/datamanager/model/Entity.h"

#include <QSet>

#include <algorithm>

namespace framework {

EntityType::EntityType(const QMetaObject& metaObject, Factory create, Factory createBlank)
    : m_metaObject(metaObject)
    , m_name(QString::fromLatin1(metaObject.className()).section("::", -1))
    , m_create(create)
    , m_createBlank(createBlank)
{
    QSet<QByteArray> optional;
    for (int index = 0; index < metaObject.classInfoCount(); ++index) {
        if (qstrcmp(metaObject.classInfo(index).name(), OPTIONAL) == 0)
            optional.insert(metaObject.classInfo(index).value());
    }
    // Property indexes continue through the class hierarchy, so this skips what Entity and its
    // bases declare but keeps the classes between Entity and this one.
    for (int index = Entity::staticMetaObject.propertyCount(); index < metaObject.propertyCount(); ++index) {
        const QMetaProperty property = metaObject.property(index);
        if (property.isStored() && property.isWritable())
            m_fields.emplaceBack(property, optional.contains(property.name()));
    }
}

const EntityField* EntityType::field(QStringView name) const
{
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [name](const EntityField& field) { return field.name() == name; });
    // Points into m_fields, which does not change after construction, so it holds as long as this
    // object.
    return found == m_fields.end() ? nullptr : &*found;
}

EntityPtr EntityType::create(const Row& row) const
{
    EntityPtr record = createBlank();
    for (const EntityField& field : m_fields) {
        // A member that the row lacks keeps the blank record's value, while a null one still goes
        // through setValue().
        if (const auto member = row.find(field.name()); member != row.end())
            field.setValue(*record, *member);
    }
    return record;
}

} // namespace framework

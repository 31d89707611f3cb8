/*
 * Derives a table's columns from the record class's Qt meta-object and keeps them for the life of
 * the process. A column starts from a stored field, and class infos that name the field then set
 * its flags. The first request for a type builds its list under a lock; later ones get the same
 * list.
 */
#include "sqlite/helpers/EntityStructure.h"

#include "sqlite/MobileEntity.h"

#include <map>
#include <mutex>

namespace sqlite {
namespace {

void applyTags(SQLiteField& field, const QMetaObject& metaObject)
{
    // The count takes in the class infos of base classes, so a tag declared there also reaches the
    // fields of a derived class.
    for (int index = 0; index < metaObject.classInfoCount(); ++index) {
        const QLatin1StringView tag(metaObject.classInfo(index).name());
        // The value is the field's name, for NewField with a default after an equals sign:
        // "dose=5" gives "dose" and "5". With no equals sign the default stays null.
        const QStringList argument = QString(metaObject.classInfo(index).value()).split('=');
        if (argument.first() != field.property.name())
            continue;
        if (tag == u"NewField") {
            field.isNewField = true;
            field.defaultValue = argument.value(1);
        }
        // Several tags may name one field, so a flag once set must survive the tags that follow.
        field.haveIndex |= tag == u"Index";
        field.isProtected |= tag == u"Protected";
    }
}

QList<SQLiteField> readFields(const framework::EntityType& type)
{
    const QMetaObject& base = MobileEntity::staticMetaObject;
    Q_ASSERT(type.metaObject().inherits(&base));

    QList<SQLiteField> fields;
    const framework::EntityField uploadState(base.property(base.indexOfProperty("mobileentitystate")));
    fields.emplaceBack(uploadState).haveIndex = true;
    for (const framework::EntityField& property : type.fields())
        applyTags(fields.emplaceBack(property), type.metaObject());
    return fields;
}

} // namespace

const QList<SQLiteField>& EntityStructure::getFields(const framework::EntityType& type)
{
    static std::mutex mutex;
    static std::map<const framework::EntityType*, QList<SQLiteField>> cachedFields;

    const std::lock_guard lock(mutex);
    QList<SQLiteField>& fields = cachedFields[&type];
    // A built list holds at least the upload state, so an empty one can only be new.
    if (fields.isEmpty())
        fields = readFields(type);
    // The reference outlives the lock: a std::map never moves its elements, and a filled list is
    // not changed again.
    return fields;
}

} // namespace sqlite

/*
 * Brings the values that a layout may hand over to a common form, so that pickers can list them,
 * read a field by name and compare two of them. The metatype decides the way: an object is asked
 * for its properties directly, a gadget is first copied into a map, and anything else goes through
 * QVariant's own conversion. The functions keep no state.
 */
#include "mobileframework/components/DataItems.h"

#include <QAbstractItemModel>
#include <QJSValue>
#include <QMetaProperty>

namespace mobileframework {
namespace {

const QMetaObject* gadgetClassOf(const QVariant& item)
{
    return item.metaType().flags() & QMetaType::IsGadget ? item.metaType().metaObject() : nullptr;
}

bool isObject(const QVariant& item)
{
    return item.metaType().flags() & QMetaType::PointerToQObject;
}

QVariantMap fieldsOf(const QVariant& item)
{
    const QMetaObject* gadgetClass = gadgetClassOf(item);
    // A text has no map form and gives an empty map, so fieldOf() finds no field in it.
    if (!gadgetClass)
        return item.toMap();
    QVariantMap fields;
    for (int index = 0; index < gadgetClass->propertyCount(); ++index) {
        const QMetaProperty property = gadgetClass->property(index);
        fields.insert(property.name(), property.readOnGadget(item.constData()));
    }
    return fields;
}

} // namespace

QVariantList DataItems::listOf(const QVariant& dataProvider)
{
    const auto* model = qobject_cast<QAbstractItemModel*>(dataProvider.value<QObject*>());
    if (!model)
        return plain(dataProvider).value<QVariantList>();
    // The default role names of a Qt model do not include Qt::UserRole; a model has to declare
    // roles of its own for that.
    const int role = model->roleNames().contains(Qt::UserRole) ? Qt::UserRole : Qt::DisplayRole;
    QVariantList items;
    for (int row = 0; row < model->rowCount(); ++row)
        items.append(model->index(row, 0).data(role));
    return items;
}

std::optional<QVariant> DataItems::fieldOf(const QVariant& item, const QString& name)
{
    if (const QObject* object = item.value<QObject*>()) {
        const QVariant value = object->property(name.toUtf8());
        return value.isValid() ? std::optional(value) : std::nullopt;
    }
    const QVariantMap fields = fieldsOf(item);
    return fields.contains(name) ? std::optional(fields[name]) : std::nullopt;
}

bool DataItems::same(const QVariant& one, const QVariant& other)
{
    // By address alone: an object that was once selected may be gone.
    if (isObject(one) && isObject(other))
        return *static_cast<QObject* const*>(one.constData())
               == *static_cast<QObject* const*>(other.constData());
    // Gadgets are compared property by property, so that a gadget type needs no equality operator.
    return gadgetClassOf(one) ? fieldsOf(one) == fieldsOf(other) : one == other;
}

QVariant DataItems::plain(const QVariant& value)
{
    const bool isScript = value.metaType() == QMetaType::fromType<QJSValue>();
    const QVariant converted = isScript ? value.value<QJSValue>().toVariant() : value;
    return converted.isNull() ? QVariant() : converted;
}

} // namespace mobileframework

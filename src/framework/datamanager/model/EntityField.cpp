#include "framework/datamanager/model/EntityField.h"

#include "framework/utils/Dates.h"
#include "framework/utils/Numbers.h"
#include "framework/utils/Strings.h"
#include "framework/utils/Times.h"

#include <cmath>
#include <limits>

namespace framework {
namespace {

EntityField::Kind kindOf(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Bool:
        return EntityField::Kind::Boolean;
    case QMetaType::Int:
        return EntityField::Kind::Int;
    case QMetaType::Double:
        return EntityField::Kind::Number;
    default:
        Q_ASSERT_X(type.id() == QMetaType::QString, "EntityField", "a typed view must be STORED false");
        return EntityField::Kind::String;
    }
}

double toNumber(const QVariant& value)
{
    if (value.isNull())
        return 0;
    if (value.typeId() == QMetaType::QString)
        return Strings::toNumber(value.toString());
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber ? number : std::numeric_limits<double>::quiet_NaN();
}

int toInt(const QVariant& value)
{
    const double number = toNumber(value);
    return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

QString toText(const QVariant& value, bool isTimeOfDay)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        return Numbers::toDecimalText(value.toDouble());
    case QMetaType::QDateTime:
        return isTimeOfDay ? Times::toTimeISO(Times::toTime(value)) : Dates::toDateISO(Dates::toDate(value));
    default:
        return value.toString();
    }
}

} // namespace

EntityField::EntityField(const QMetaProperty& property)
    : m_property(property)
    , m_name(QString::fromLatin1(property.name()))
    , m_kind(kindOf(property.metaType()))
    , m_isTimeOfDay(m_kind == Kind::String && m_name.contains("time"))
    , m_index(property.relativePropertyIndex())
{
}

QVariant EntityField::value(const QObject& record) const
{
    if (m_kind != Kind::String)
        return m_property.read(&record);
    const auto text = read<QString>(record);
    return text.isNull() ? QVariant() : QVariant(text);
}

void EntityField::setValue(QObject& record, const QVariant& value) const
{
    switch (m_kind) {
    case Kind::Boolean:
        return write(record, toInt(value) != 0);
    case Kind::Int:
        return write(record, toInt(value));
    case Kind::Number:
        return write(record, toNumber(value));
    case Kind::String:
        return write(record, toText(value, m_isTimeOfDay));
    }
}

void EntityField::access(QObject& record, QMetaObject::Call call, void* value,
                         [[maybe_unused]] QMetaType type) const
{
    Q_ASSERT(type == m_property.metaType());
    // What QMetaProperty does, less the QVariant, which would double the time that a long list takes.
    void* arguments[] = {value};
    m_property.enclosingMetaObject()->d.static_metacall(&record, call, m_index, arguments);
}

} // namespace framework

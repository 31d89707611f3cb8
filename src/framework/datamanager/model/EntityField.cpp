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
    case QMetaType::LongLong:
        return EntityField::Kind::Int;
    case QMetaType::Double:
        return EntityField::Kind::Number;
    default:
        Q_ASSERT_X(type.id() == QMetaType::QString, "EntityField", "a typed view must be STORED false");
        return EntityField::Kind::String;
    }
}

/// NaN for what is no finite number.
double toNumber(const QVariant& value)
{
    if (value.isNull())
        return 0;
    if (value.typeId() == QMetaType::QString)
        return Strings::toNumber(value.toString());
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? number : std::numeric_limits<double>::quiet_NaN();
}

/// What is missing is NaN where it must be kept apart from 0, and 0 otherwise.
double toNumber(const QVariant& value, bool isOptional)
{
    const double number = value.isNull() ? std::numeric_limits<double>::quiet_NaN() : toNumber(value);
    return std::isnan(number) && !isOptional ? 0 : number;
}

/// 0 for what is no number, or one that 64 bits cannot hold. A fraction is cut toward 0.
qint64 toWhole(const QVariant& value)
{
    bool isWhole = false;
    qint64 whole = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return value.toLongLong();
    case QMetaType::ULongLong:
        whole = value.toLongLong(&isWhole);
        return isWhole && whole >= 0 ? whole : 0;
    case QMetaType::QString:
        // Digits beyond what a double holds exactly.
        whole = value.toString().trimmed().toLongLong(&isWhole);
        if (isWhole)
            return whole;
        break;
    default:
        break;
    }
    // 2^63, which a double holds exactly; the largest qint64 it does not.
    constexpr double BEYOND = 9223372036854775808.0;
    const double number = toNumber(value);
    return number > -BEYOND && number < BEYOND ? static_cast<qint64>(number) : 0;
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

EntityField::EntityField(const QMetaProperty& property, bool isOptional)
    : m_property(property)
    , m_name(QString::fromLatin1(property.name()))
    , m_kind(kindOf(property.metaType()))
    , m_isTimeOfDay(m_kind == Kind::String && m_name.contains("time"))
    , m_isOptional(isOptional && m_kind == Kind::Number)
    , m_isNarrow(property.metaType().id() == QMetaType::Int)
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
        return write(record, toWhole(value) != 0);
    case Kind::Int:
        return writeWhole(record, toWhole(value));
    case Kind::Number:
        return write(record, toNumber(value, m_isOptional));
    case Kind::String:
        return write(record, toText(value, m_isTimeOfDay));
    }
}

qint64 EntityField::readWhole(const QObject& record) const
{
    return m_isNarrow ? read<int>(record) : read<qint64>(record);
}

void EntityField::writeWhole(QObject& record, qint64 value) const
{
    if (!m_isNarrow)
        return write(record, value);
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    write(record, fits ? static_cast<int>(value) : 0);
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

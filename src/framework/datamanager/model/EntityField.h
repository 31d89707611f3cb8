#pragma once

#include <QMetaProperty>
#include <QVariant>

namespace framework {

/// One field of a record class, by which it is read and written without knowing the class.
class EntityField {
public:
    enum class Kind { Boolean, Int, Number, String };

    /// An optional Number field holds NaN where its value is missing, and its column null.
    explicit EntityField(const QMetaProperty& property, bool isOptional = false);

    const QString& name() const { return m_name; }
    Kind kind() const { return m_kind; }
    bool isOptional() const { return m_isOptional; }

    /// The field's value; invalid for a null text.
    QVariant value(const QObject& record) const;
    /// Converts what a row or the back end holds to the field's type. Null gives 0, false or the null text.
    /// Where a number belongs, what is no finite number (NaN, an infinity, "n/d", a date) counts as missing,
    /// as null does, so that one such member spoils no more than itself; an Int field also takes a number
    /// beyond its 64 bits for missing. An optional field keeps missing apart from 0.
    /// A moment gives a text field whose name holds "time" its time of day, "HH:NN", and any other its
    /// day, "YYYY-MM-DD", as Times::toTime() and Dates::toDate() read a moment of the back end.
    void setValue(QObject& record, const QVariant& value) const;

    /// An Int field's value. Records hold their whole numbers in 64 bits; the few that count only rows or
    /// states on the device hold them in an int.
    qint64 readWhole(const QObject& record) const;
    /// 0 for a value that the field cannot hold.
    void writeWhole(QObject& record, qint64 value) const;

    /// The quick way for bulk work. T is the field's own type.
    template <typename T>
    T read(const QObject& record) const
    {
        T value{};
        access(const_cast<QObject&>(record), QMetaObject::ReadProperty, &value, QMetaType::fromType<T>());
        return value;
    }
    template <typename T>
    void write(QObject& record, T value) const
    {
        access(record, QMetaObject::WriteProperty, &value, QMetaType::fromType<T>());
    }

private:
    void access(QObject& record, QMetaObject::Call call, void* value, QMetaType type) const;

    QMetaProperty m_property;
    QString m_name;
    Kind m_kind;
    bool m_isTimeOfDay;
    bool m_isOptional;
    bool m_isNarrow;
    int m_index;
};

} // namespace framework

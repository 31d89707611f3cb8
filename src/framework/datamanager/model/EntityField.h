#pragma once

#include <QMetaProperty>
#include <QVariant>

namespace framework {

/// One field of a record class, by which it is read and written without knowing the class.
class EntityField {
public:
    enum class Kind { Boolean, Int, Number, String };

    explicit EntityField(const QMetaProperty& property);

    const QString& name() const { return m_name; }
    Kind kind() const { return m_kind; }

    /// The field's value; invalid for a null text.
    QVariant value(const QObject& record) const;
    /// Converts what a row or the back end holds to the field's type. Null gives 0, false or the null text.
    /// A text that is no number gives a Number field NaN, which no save accepts, rather than a made-up 0.
    /// A moment gives a text field whose name holds "time" its time of day, "HH:NN", and any other its
    /// day, "YYYY-MM-DD", as Times::toTime() and Dates::toDate() read a moment of the back end.
    void setValue(QObject& record, const QVariant& value) const;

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
    int m_index;
};

} // namespace framework

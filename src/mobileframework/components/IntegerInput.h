#pragma once

#include "mobileframework/components/KeyPadField.h"

namespace mobileframework {

/// A whole number, 0 at first.
class IntegerInput : public mobileframework::KeyPadField {
    Q_OBJECT
    QML_NAMED_ELEMENT(IntegerInputBase)
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY numberChanged)
public:
    explicit IntegerInput(QQuickItem* parent = nullptr)
        : KeyPadField(Kind::Whole, parent)
    {
    }

    int number() const { return static_cast<int>(value()); }
    void setNumber(int number) { setValue(number); }

signals:
    /// After every setting of the number, also of the same.
    void numberChanged();

protected:
    void announceNumber() override { emit numberChanged(); }
};

} // namespace mobileframework

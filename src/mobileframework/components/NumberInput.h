#pragma once

#include "mobileframework/components/KeyPadField.h"

namespace mobileframework {

/// A decimal number, NaN at first.
class NumberInput : public mobileframework::KeyPadField {
    Q_OBJECT
    QML_NAMED_ELEMENT(NumberInputBase)
    Q_PROPERTY(double number READ number WRITE setNumber NOTIFY numberChanged)
public:
    explicit NumberInput(QQuickItem* parent = nullptr)
        : KeyPadField(Kind::Decimal, parent)
    {
    }

    double number() const { return value(); }
    void setNumber(double number) { setValue(number); }

signals:
    /// After every setting of the number, also of the same.
    void numberChanged();

protected:
    void announceNumber() override { emit numberChanged(); }
};

} // namespace mobileframework

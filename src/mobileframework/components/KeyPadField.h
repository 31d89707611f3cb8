#pragma once

#include "mobileframework/components/ValueField.h"

namespace mobileframework {

/// What IntegerInput and NumberInput share: a tap opens the NumericPicker, and 0 shows as an empty field.
///
///     NumberInput { number: record.value; onNumberKeyPadChanged: record.value = number }
class KeyPadField : public mobileframework::ValueField {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(bool allowNegative MEMBER m_allowNegative NOTIFY optionsChanged)
    /// How many characters can be entered; 0 for the key pad's own limit.
    Q_PROPERTY(int maxChars MEMBER m_maxChars NOTIFY optionsChanged)
    /// Shown on the key pad, which covers the field's caption.
    Q_PROPERTY(QString title MEMBER m_title NOTIFY optionsChanged)
public:
    void openPicker() override;

signals:
    /// After numberChanged(), and only for a number that the patient has confirmed.
    void numberKeyPadChanged();
    void optionsChanged();

protected:
    enum class Kind { Whole, Decimal };

    KeyPadField(Kind kind, QQuickItem* parent);

    double value() const { return m_value; }
    void setValue(double value);
    virtual void announceNumber() = 0;

private:
    Kind m_kind;
    double m_value;
    bool m_allowNegative = false;
    int m_maxChars = 0;
    QString m_title;
};

} // namespace mobileframework

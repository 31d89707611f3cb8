#pragma once

#include "mobileframework/components/ValueField.h"

#include <QColor>

namespace mobileframework {

/// A colour, shown as the field's background; a tap opens a ColorListPicker. Its text is the colour's name.
class ColorListInput : public mobileframework::ValueField {
    Q_OBJECT
    QML_NAMED_ELEMENT(ColorListInputBase)
    /// As 0xRRGGBB.
    Q_PROPERTY(int color READ color WRITE setColor NOTIFY propertyChange)
    /// Transparent until the field has been given a colour.
    Q_PROPERTY(QColor backgroundColor MEMBER m_backgroundColor NOTIFY propertyChange)
public:
    using ValueField::ValueField;

    int color() const { return m_color; }
    void setColor(int color);

    void openPicker() override;

signals:
    /// The colour has become another.
    void propertyChange(int newValue, int oldValue);

private:
    int m_color = 0;
    QColor m_backgroundColor = Qt::transparent;
};

} // namespace mobileframework

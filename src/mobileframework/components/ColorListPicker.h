#pragma once

#include "mobileframework/components/Picker.h"
#include "mobileframework/events/ColorListPickerEvent.h"

namespace mobileframework {

/// A palette from which one colour is picked. Colours are 0xRRGGBB, and a swatch is named as "#0066cc".
class ColorListPicker : public mobileframework::Picker {
    Q_OBJECT
    QML_ELEMENT
    /// Of maps with the `value`, its `color` and its `name`.
    Q_PROPERTY(QVariantList swatches READ swatches CONSTANT)
    Q_PROPERTY(int selectedColor MEMBER m_selectedColor NOTIFY selectedColorChanged)
    /// The place of the selected colour in the palette, or -1.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedColorChanged)
public:
    using Picker::Picker;

    static QVariantList swatches();
    /// In the current language; empty for a colour that is not in the palette.
    static QString nameOf(int color);
    int selectedIndex() const;

signals:
    void colorListPickerSet(const mobileframework::ColorListPickerEvent& event);
    void colorListPickerCancel(const mobileframework::ColorListPickerEvent& event);
    void selectedColorChanged();

protected:
    void raiseOutcome(bool confirmed) override;

private:
    int m_selectedColor = 0;
};

} // namespace mobileframework

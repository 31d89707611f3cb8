/*
 * Keeps a colour with its derived background and name, and takes a new one from a picker.
 */
#include "mobileframework/components/ColorListInput.h"

#include "mobileframework/Layouts.h"
#include "mobileframework/components/ColorListPicker.h"

namespace mobileframework {
void ColorListInput::setColor(int color)
{
    const int former = std::exchange(m_color, color);
    if (former == color)
        return;
    // Background and text are set before the signal, which is also the background's notification,
    // so listeners find all three in step.
    m_backgroundColor = QColor::fromRgb(color);
    setText(ColorListPicker::nameOf(color));
    emit propertyChange(color, former);
}

void ColorListInput::openPicker()
{
    auto* picker = Layouts::create<ColorListPicker>(nullptr, {{"selectedColor", m_color}});
    connect(picker, &ColorListPicker::colorListPickerSet, this,
            [this](const ColorListPickerEvent& event) { setColor(event.selectedColor); });
    picker->open(this, true);
}

} // namespace mobileframework

/*
 * Stores the shown text and chooses widths by screen density.
 */
#include "mobileframework/components/ValueField.h"

#include "mobileframework/os/ScreenSize.h"

namespace mobileframework {
void ValueField::setText(const QString& text)
{
    if (std::exchange(m_text, text) != text)
        emit textChanged();
}

int ValueField::widthByDensity(const std::array<int, 5>& widths)
{
    const qsizetype place = QList{120, 160, 240, 320}.indexOf(ScreenSize::densityClass());
    // A class outside the list gives -1 and takes the fifth width.
    return place < 0 ? widths.back() : widths[place];
}

} // namespace mobileframework

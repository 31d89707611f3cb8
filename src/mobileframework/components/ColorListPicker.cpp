/*
 * Offers a fixed palette and reports the choice. Lookups go through placeOf(), so a colour's name,
 * its index and the confirmed value agree on what belongs to the palette.
 */
#include "mobileframework/components/ColorListPicker.h"

#include <QColor>

namespace mobileframework {
namespace {

// The name is kept as a translation key and looked up at each use, since the table is built before
// any language is loaded.
struct Swatch {
    int value;
    const char* nameKey;
};

/// Each dark enough for a bold number on white. It holds the colours of the default glucose bands.
constexpr Swatch PALETTE[] = {
    {0xCC0033, QT_TRID_NOOP("color.red")},       {0xFF6600, QT_TRID_NOOP("color.orange")},
    {0xB8860B, QT_TRID_NOOP("color.ochre")},     {0x795548, QT_TRID_NOOP("color.brown")},
    {0x6B8E23, QT_TRID_NOOP("color.olive")},     {0x009933, QT_TRID_NOOP("color.green")},
    {0x0097A7, QT_TRID_NOOP("color.turquoise")}, {0x0066CC, QT_TRID_NOOP("color.blue")},
    {0x1A237E, QT_TRID_NOOP("color.navy")},      {0x7B1FA2, QT_TRID_NOOP("color.purple")},
    {0xE0529C, QT_TRID_NOOP("color.pink")},      {0x607D8B, QT_TRID_NOOP("color.grey")},
};

int placeOf(int color)
{
    // The search gives a pointer into the array, and its distance from the start is the index:
    // 0xFF6600 gives 1.
    const auto* found = std::ranges::find(PALETTE, color, &Swatch::value);
    return found == std::end(PALETTE) ? -1 : static_cast<int>(found - PALETTE);
}

} // namespace

QVariantList ColorListPicker::swatches()
{
    QVariantList swatches;
    for (const auto& [value, nameKey] : PALETTE)
        swatches.append(
            QVariantMap{{"value", value}, {"color", QColor::fromRgb(value)}, {"name", qtTrId(nameKey)}});
    return swatches;
}

QString ColorListPicker::nameOf(int color)
{
    const int place = placeOf(color);
    return place < 0 ? QString() : qtTrId(PALETTE[place].nameKey);
}

int ColorListPicker::selectedIndex() const
{
    return placeOf(m_selectedColor);
}

void ColorListPicker::raiseOutcome(bool confirmed)
{
    // A colour outside the palette is never reported: confirming without a valid choice sends 0.
    if (confirmed)
        emit colorListPickerSet(
            {ColorListPickerEvent::COLOR_LIST_PICKER_SET, selectedIndex() < 0 ? 0 : m_selectedColor});
    else
        emit colorListPickerCancel({});
}

} // namespace mobileframework

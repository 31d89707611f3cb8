/*
 * Turns a site number into a table row, and from that the translated name and the marker's pixel
 * position. Each lookup goes through indexOf, so a number out of range still finds a row, and
 * stepping on wraps within the four sites.
 */
#include "app/view/insulin/InjectionSite.h"

namespace app {
namespace {

struct Place {
    const char* nameKey;
    /// For 120, 160, 240 and 320 dpi, and for any other class.
    QPoint phone[5];
    /// For 160 dpi, and for any other class.
    QPoint tablet[2];
};

// The columns share no scale, so pictures.json gives the figure and the markers a size for each.
// clang-format off
constexpr Place PLACES[2][InjectionSite::COUNT] = {{
    {"rapidinsulin.site1", {{ 50, 50}, { 90,  90}, {140, 160}, {200, 200}, {280, 320}}, {{180, 180}, {275, 275}}},
    {"rapidinsulin.site2", {{  8, 50}, { 20,  90}, { 40, 160}, { 40, 200}, { 80, 320}}, {{ 35, 180}, { 50, 275}}},
    {"rapidinsulin.site3", {{  8, 35}, { 20,  70}, { 40, 120}, { 40, 160}, { 80, 240}}, {{ 35, 140}, { 50, 210}}},
    {"rapidinsulin.site4", {{ 50, 35}, { 90,  70}, {140, 120}, {200, 160}, {280, 240}}, {{180, 140}, {275, 210}}},
}, {
    {"longinsulin.site1",  {{ 50, 90}, { 95, 150}, {160, 260}, {210, 335}, {320, 520}}, {{190, 310}, {280, 470}}},
    {"longinsulin.site2",  {{  7, 88}, { 12, 150}, { 24, 260}, { 30, 335}, { 48, 520}}, {{ 30, 310}, { 50, 470}}},
    {"longinsulin.site3",  {{-10, 13}, {-10,  25}, {-15,  50}, {-20,  70}, {-30, 100}}, {{-20,  50}, {-35,  80}}},
    {"longinsulin.site4",  {{ 68, 13}, {120,  25}, {200,  50}, {260,  70}, {400, 100}}, {{240,  50}, {365,  80}}},
}};
// clang-format on

int indexOf(const InjectionSite& site)
{
    // Keeps the index within 0 to 3: number 2 gives 1, while 0 or 7 gives 3.
    return (site.number >= 1 && site.number <= InjectionSite::COUNT ? site.number : InjectionSite::COUNT) - 1;
}

const Place& placeOf(const InjectionSite& site)
{
    // The first dimension of PLACES must keep the order of the Insulin enum.
    return PLACES[static_cast<int>(site.insulin)][indexOf(site)];
}

} // namespace

InjectionSite InjectionSite::after(qint64 steps) const
{
    // Counting from zero lets the remainder wrap: site 3 after 6 steps is (2 + 6) % 4 + 1 = 1. The
    // sum must not be negative, since % keeps its sign.
    return {insulin, static_cast<int>((indexOf(*this) + steps) % COUNT) + 1};
}

QString InjectionSite::name() const
{
    return qtTrId(placeOf(*this).nameKey);
}

QPoint InjectionSite::markerPosition(bool isTablet, int densityClass) const
{
    if (isTablet)
        return placeOf(*this).tablet[densityClass == 160 ? 0 : 1];
    constexpr int columns[] = {120, 160, 240, 320};
    // A density that is not listed finds the end of the array, so index 4, the last column; 240
    // gives 2.
    return placeOf(*this).phone[std::ranges::find(columns, densityClass) - std::begin(columns)];
}

} // namespace app

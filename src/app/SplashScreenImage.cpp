/*
 * Picks the splash picture by device first, then by screen size, and only then by density class.
 */
#include "app/SplashScreenImage.h"

#include "app/RuntimeDPIProvider.h"
#include "mobileframework/os/DetectSystem.h"

#include <QMap>

namespace app {

QString SplashScreenImage::getImageClass(int densityClass)
{
    constexpr char ULTRA_HIGH[] = "splash/ultraHigh";
    if (mobileframework::DetectSystem::isIPhone5OrHigher())
        return {};
    // Comes before the table, so a large screen of class 160 does not get the low picture.
    if (RuntimeDPIProvider::hasUltraHighResolution())
        return ULTRA_HIGH;
    const QMap<int, QString> pictures{
        {120, "splash/veryLow"}, {160, "splash/low"}, {240, "splash/medium"}, {480, "splash/veryHigh"}};
    // A class without an entry, such as 320, also gets the ultra-high picture.
    return pictures.value(densityClass, ULTRA_HIGH);
}

} // namespace app

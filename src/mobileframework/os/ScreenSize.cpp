/*
 * Takes the density class from the application's window, or from the device while there is none,
 * and derives the scale and the picture folder from it.
 */
#include "mobileframework/os/ScreenSize.h"

#include "mobileframework/ApplicationWindow.h"
#include "platform/Device.h"

#include <QQuickWindow>

namespace mobileframework {
namespace {

struct Density {
    int dpi;
    const char* folder;
};

Density runningDensity()
{
    constexpr Density lower[] = {
        {120, "very-low-res"}, {160, "low-res"}, {240, "normal-res"}, {320, "high-res"}};
    for (const Density& density : lower) {
        if (density.dpi == ScreenSize::densityClass())
            return density;
    }
    // A class that the table lacks ends up here, so both the scale and the folder have an answer
    // for every number.
    return {480, "very-high-res"};
}

} // namespace

bool ScreenSize::isTablet()
{
    const ApplicationWindow* application = ApplicationWindow::current();
    const QSize size =
        application ? application->window()->size() : platform::Device::current().capabilities().screenSize;
    // Inches are reckoned by the class, not the true dpi: at class 160 the longer side needs 5 *
    // 160 = 800 pixels, at 320 it needs 1600.
    return qMax(size.width(), size.height()) >= 5 * densityClass();
}

int ScreenSize::toSizeFromLowerDensity(int size)
{
    // At class 240 the scale is 240 / 160 = 1.5, so 5 becomes 7.5 and then 7.
    return static_cast<int>(size * scale());
}

int ScreenSize::densityClass()
{
    const ApplicationWindow* application = ApplicationWindow::current();
    return application ? application->densityClass()
                       : platform::Device::current().capabilities().densityClass();
}

qreal ScreenSize::scale()
{
    return runningDensity().dpi / 160.0;
}

QString ScreenSize::densityFolder()
{
    return runningDensity().folder;
}

bool ScreenSize::animated()
{
    return ApplicationWindow::animated();
}

} // namespace mobileframework

#include "app/view/bluetooth/GlucoseAutoReaderManager.h"

#include "app/Halvena.h"
#include "app/events/GlucoseMeterEvent.h"
#include "app/model/User.h"
#include "app/view/bluetooth/BluetoothManager.h"
#include "app/view/bluetooth/LifeScanUltraMini.h"
#include "mobileframework/container/ViewNavigator.h"
#include "mobileframework/view/View.h"
#include "platform/Device.h"

namespace app {
namespace {

struct Reader : QObject {
    using QObject::QObject;

    std::unique_ptr<LifeScanUltraMini> lifeScanUltraMini;
    QList<QPointer<const mobileframework::View>> restingScreens;
};

Reader& reader()
{
    return *platform::singleInstance<Reader>();
}

void onGetDataCompleted(const GlucoseMeterEvent& event)
{
    if (Halvena* main = Halvena::instance())
        // By name, since the diary's editor reads the meter through this folder.
        main->navigator()->pushView(mobileframework::ViewClass("GlucoseView"), QVariant::fromValue(event));
}

bool isResting()
{
    auto& screens = reader().restingScreens;
    screens.removeIf(
        [](const QPointer<const mobileframework::View>& screen) { return !screen || !screen->isActive(); });
    return !screens.isEmpty();
}

bool isWanted()
{
    const auto user = User::current();
    return BluetoothManager::isSupported(false) && user && !user->useKeyboard()
           && !user->glucosemeter().isNull() && !user->useBluetoothManual() && !isResting();
}

} // namespace

void GlucoseAutoReaderManager::start()
{
    // Settings that changed meanwhile, at a login for one, may no longer ask for it; a screen shown may read
    // the meter itself.
    if (!isWanted()) {
        stop();
        return;
    }
    auto& driver = reader().lifeScanUltraMini;
    if (!driver) {
        driver = std::make_unique<LifeScanUltraMini>();
        QObject::connect(driver.get(), &LifeScanUltraMini::getDataCompleted, &reader(), onGetDataCompleted);
    }
    driver->startService();
}

void GlucoseAutoReaderManager::stop()
{
    // The driver stops its service as it goes.
    reader().lifeScanUltraMini.reset();
}

bool GlucoseAutoReaderManager::isRunning()
{
    return reader().lifeScanUltraMini != nullptr;
}

void GlucoseAutoReaderManager::restWhileShown(const mobileframework::View& screen)
{
    if (!reader().restingScreens.contains(&screen))
        reader().restingScreens.append(&screen);
    stop();
}

} // namespace app

/*
 * Keeps the main view's state and what depends on it: the action bar, the menu on a turn and the
 * properties that QML reads. It also holds the pointer through which other code finds the running
 * view, and puts together the address of the back end. The start-up chain sets that pointer first
 * and chooses the address after the config has loaded.
 */
#include "app/Halvena.h"

#include "app/Main.h"
#include "app/SplashScreenImage.h"
#include "app/model/User.h"
#include "framework/datamanager/cloud/RemoteService.h"
#include "framework/datamanager/xml/XMLLoader.h"
#include "mobileframework/os/ScreenSize.h"
#include "mobileframework/view/Menu.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/NetworkInfo.h"

using framework::RemoteService;

namespace app {
namespace {

// Becomes null by itself when the view is destroyed, so instance() never returns a dangling
// pointer.
QPointer<Halvena> runningView;

} // namespace

Halvena::Halvena(QQuickItem* parent)
    : MainView(parent)
{
    setTitle(Main::getApplicationName());
    setUseMenu(true);
    setViewMenuItems({});
    connect(this, &MainView::portrait, this, &Halvena::onTurned);
    connect(this, &MainView::landscape, this, &Halvena::onTurned);
}

Halvena* Halvena::instance()
{
    return runningView;
}

void Halvena::setInstance(Halvena* view)
{
    runningView = view;
}

void Halvena::setHalvenaEndPoint(bool chipProvided)
{
    const platform::NetworkInfo& network = platform::Device::current().network();
    if (!network.isConnected())
        return;
    const QString base = chipProvided && !network.isConnectedWifi()
                             ? QString("http://%1:8080/backend").arg(platform::BuildSettings::DEDICATED_HOST)
                             : RemoteService::configuredBase();
    // The path comes from the config file, so XMLLoader must have loaded it before this is called.
    RemoteService::shared().endPoint = base + '/' + framework::XMLLoader::element("endpoint");
}

void Halvena::setCurrentState(const QString& state)
{
    m_currentState = state;
    // Each pane of the tablet has a bar of its own, and its menu holds all that the options menu does.
    setActionBarVisible(state != STATE_TABLET);
    // Emitted even when the state stays the same: patientName shares this signal, and bindings
    // read the name again only when it comes.
    emit currentStateChanged();
}

QString Halvena::patientName()
{
    const auto user = User::current();
    return user ? user->name() : QString();
}

QString Halvena::splashPicture()
{
    return SplashScreenImage::getImageClass(mobileframework::ScreenSize::densityClass());
}

void Halvena::onTurned()
{
    if (m_currentState == STATE_PHONE)
        mobileframework::Menu::close();
}

} // namespace app

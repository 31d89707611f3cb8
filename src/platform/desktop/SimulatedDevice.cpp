/*
 * Stands in for a phone or tablet on the desktop, built from a profile. The profile is turned into
 * capabilities and a storage folder once, at construction, and later requests are answered from
 * these and from the simulated parts. Only an attached device uses the keychain and is wired to
 * the real desktop: its network, its browser and the application's active state. Unattached, it
 * merely emits its signals.
 */
#include "platform/desktop/SimulatedDevice.h"

#include "platform/BuildSettings.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

namespace platform {
namespace {

constexpr QSize PHONE_POINTS(360, 640);
constexpr QSize TABLET_POINTS(768, 1024);

Capabilities capabilitiesOf(const DeviceProfile& profile)
{
    const bool tablet = profile.kind == DeviceProfile::Kind::Tablet;
    const bool ios = profile.system == DeviceProfile::System::Ios;

    Capabilities device;
    device.manufacturer = ios ? "Simulated iOS" : "Simulated Android";
    device.version = ios ? "IOS 1" : "AND 1";
    device.os = ios ? (tablet ? "iPhone OS iPad" : "iPhone OS iPhone") : "Linux";
    // Keeps the language and drops the country: "pt_BR" becomes "pt".
    device.language = profile.language.left(2).toLower();
    device.screenDpi = profile.dpi;
    device.applicationName = "Halvena";
    device.applicationVersion = BuildSettings::VERSION;

    const QSize points = profile.points.isEmpty() ? (tablet ? TABLET_POINTS : PHONE_POINTS) : profile.points;
    // Points are counted at 160 dpi, so a density class of 320 turns 360x640 points into 720x1280
    // pixels. The class depends on the density, which therefore has to be set first.
    const QSize pixels = points * (device.densityClass() / 160.0);
    // The size so far is that of the upright screen; landscape swaps its sides.
    device.screenSize = profile.landscape ? pixels.transposed() : pixels;
    return device;
}

QDir storageFolderOf(const DeviceProfile& profile)
{
    const QDir folder(profile.dataDir.isEmpty()
                          ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                          : profile.dataDir);
    // Created here because the key store writes its files straight into this folder.
    folder.mkpath(".");
    return folder.absolutePath();
}

} // namespace

SimulatedDevice::SimulatedDevice(const DeviceProfile& profile, Desktop desktop)
    : m_profile(profile)
    , m_capabilities(capabilitiesOf(profile))
    , m_storageFolder(storageFolderOf(profile))
    , m_keyStore(m_storageFolder,
                 desktop == Desktop::Attached ? KeyStore::Keychain::Preferred : KeyStore::Keychain::Unused)
{
    if (desktop == Desktop::Attached)
        attachToDesktop();
}

SimulatedDevice::~SimulatedDevice()
{
    endRun();
}

QDir SimulatedDevice::documentsFolder() const
{
    // With a storage folder of its own, a simulated device also stays out of the user's real
    // documents.
    return m_profile.dataDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                       : m_storageFolder.filePath("documents");
}

QString SimulatedDevice::applicationFile(const QString& name) const
{
    // Just this one name can be redirected; other files come from the resources built into the
    // program.
    const bool replaced = name == "assets/config/config.xml" && !m_profile.configFile.isEmpty();
    return replaced ? m_profile.configFile : ":/" + name;
}

std::unique_ptr<ExtensionContext> SimulatedDevice::createExtensionContext(const QString& extension)
{
    if (!m_capabilities.isAndroid())
        return nullptr;
    if (extension == SLOT_SWITCHER_EXTENSION)
        return m_simSlots.createContext();
    if (extension == BLUETOOTH_EXTENSION)
        return m_bluetooth.createContext();
    return nullptr;
}

// Null when notifications are switched off as unsupported, so callers have to check.
NotificationManager* SimulatedDevice::notificationManager()
{
    return m_notifications.supported ? &m_notifications : nullptr;
}

void SimulatedDevice::openUrl(const QUrl& url)
{
    // Opening the browser hangs on the connection made in attachToDesktop(); without it the
    // address is only announced.
    emit urlOpened(url);
}

void SimulatedDevice::attachToDesktop()
{
    m_network.followDesktop();
    connect(this, &SimulatedDevice::urlOpened, this, &QDesktopServices::openUrl);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Every state other than active, such as inactive or hidden, counts as deactivation, so
        // deactivate() can come several times in a row.
        if (state == Qt::ApplicationActive)
            emit activate();
        else
            emit deactivate();
    });
}

} // namespace platform

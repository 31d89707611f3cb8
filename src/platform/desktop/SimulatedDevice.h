#pragma once

#include "platform/Device.h"
#include "platform/desktop/KeyStore.h"
#include "platform/desktop/SimulatedBluetooth.h"
#include "platform/desktop/SimulatedNetwork.h"
#include "platform/desktop/SimulatedNotifications.h"
#include "platform/desktop/SimulatedSimSlots.h"

namespace platform {

/// Which device a desktop window stands for.
struct DeviceProfile {
    enum class Kind { Phone, Tablet };
    enum class System { Android, Ios };

    Kind kind = Kind::Phone;
    System system = System::Android;
    int dpi = 160;
    bool landscape = false;
    QString language = "en";
    /// The upright screen in points of 160 dpi; when empty, the usual one of the kind.
    QSize points = {};
    /// The storage folder, with the documents folder inside it; when empty, the desktop user's folders.
    QString dataDir = {};
    /// Replaces the shipped configuration file.
    QString configFile = {};
};

/// A phone or tablet played by the desktop.
class SimulatedDevice : public Device {
    Q_OBJECT
public:
    /// Whether the device takes its network state, keychain, foreground state and browser from the desktop.
    enum class Desktop { Attached, Detached };

    SimulatedDevice(const DeviceProfile& profile, Desktop desktop);
    ~SimulatedDevice() override;

    const Capabilities& capabilities() const override { return m_capabilities; }
    QDir storageFolder() const override { return m_storageFolder; }
    QDir documentsFolder() const override;
    QString applicationFile(const QString& name) const override;
    std::unique_ptr<ExtensionContext> createExtensionContext(const QString& extension) override;
    SimulatedNetwork& network() override { return m_network; }
    NotificationManager* notificationManager() override;
    QByteArray secureKey(int size) override { return m_keyStore.key(size); }
    void openUrl(const QUrl& url) override;

    SimulatedSimSlots& simSlots() { return m_simSlots; }
    SimulatedBluetooth& bluetooth() { return m_bluetooth; }
    SimulatedNotifications& notifications() { return m_notifications; }

signals:
    void urlOpened(const QUrl& url);

private:
    void attachToDesktop();

    DeviceProfile m_profile;
    Capabilities m_capabilities;
    QDir m_storageFolder;
    KeyStore m_keyStore;
    SimulatedNetwork m_network;
    SimulatedSimSlots m_simSlots;
    SimulatedBluetooth m_bluetooth{m_storageFolder};
    SimulatedNotifications m_notifications{m_storageFolder};
};

} // namespace platform

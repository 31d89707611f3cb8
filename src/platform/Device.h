#pragma once

#include <QDir>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <memory>

class QUrl;

namespace platform {

class ExtensionContext;
class NetworkInfo;
class NotificationManager;

/// What the runtime tells of the device and of the installed application.
struct Capabilities {
    QString manufacturer; ///< Contains "Android" on Android.
    QString version;      ///< Contains "IOS" on iOS.
    QString os;           ///< Contains "iPad" on an iPad.
    QString language;     ///< Two letters, as "pt".
    QSize screenSize;     ///< In pixels, as the device was held at the start.
    int screenDpi = 160;
    QString applicationName;
    QString applicationVersion;

    bool isAndroid() const { return manufacturer.contains("Android"); }
    /// The nearest of the density classes 120, 160, 240, 320 and 480.
    int densityClass() const;
};

/// The phone or tablet that the application runs on. There is one at a time, and it lasts one run.
class Device : public QObject {
    Q_OBJECT
public:
    ~Device() override;

    static Device& current();

    /// The parent of all that lasts as long as the run: single instances, and work that outlives its screen.
    static QObject* runScope();

    virtual const Capabilities& capabilities() const = 0;
    /// The application's private folder. It exists.
    virtual QDir storageFolder() const = 0;
    /// The folder that the patient and other programs can reach.
    virtual QDir documentsFolder() const = 0;
    /// Where a file that ships with the application ("assets/config/config.xml") can be read.
    virtual QString applicationFile(const QString& name) const = 0;

    /// A new context of a native extension, or none where the device lacks it.
    virtual std::unique_ptr<ExtensionContext> createExtensionContext(const QString& extension) = 0;
    virtual NetworkInfo& network() = 0;
    /// None where the device has no local notifications.
    virtual NotificationManager* notificationManager() = 0;
    /// The device's own random key of the given size, made on first use. Empty while it cannot be reached.
    virtual QByteArray secureKey(int size) = 0;
    /// Hands a web or mail address to the system's browser or mail application.
    virtual void openUrl(const QUrl& url) = 0;

signals:
    /// The application has come to the foreground.
    void activate();
    /// The application has gone to the background.
    void deactivate();

protected:
    Device();

    /// Deletes the children of the run scope. A device calls it before its own services go.
    void endRun();

private:
    QObject m_runScope;
};

/// The run's single instance of T, made on first use with the run scope as its parent.
template <typename T>
T* singleInstance()
{
    static QPointer<T> instance;
    if (!instance)
        instance = new T(Device::runScope());
    return instance;
}

} // namespace platform

#pragma once

#include "support/TestApplication.h"

#include <QMap>

namespace screenshots {

/// What a scene plays on.
struct Stage {
    platform::DeviceProfile profile;
    /// As "pt_PT".
    QString language;
    /// The path of the scene's pictures, without its ending.
    QString basePath;

    /// An empty window on a device of the profile, in the language.
    std::unique_ptr<testsupport::TestWindow> openWindow() const;
    /// The application at its login screen, in the language, with the sample patient on its gateway.
    std::unique_ptr<testsupport::TestApplication> startApplication() const;
    /// The same, signed in and with the sample patient's readings and bands on the device.
    std::unique_ptr<testsupport::TestApplication> logIn() const;
    /// Saves the window as "<scene>.png", or "<scene>-<name>.png".
    void shoot(testsupport::TestWindow& window, const QString& name = {}) const;
    void save(const QImage& picture, const QString& name) const;
};

/// A named way to bring something on the screen and shoot it. Each file of scenes/ defines those of a
/// feature:
///
///     const Scene about("about", [](const Stage& stage) { ... stage.shoot(window); });
struct Scene {
    using Play = void (*)(const Stage&);

    Scene(const char* name, Play play) { all().insert(name, play); }

    static QMap<QString, Play>& all();
};

} // namespace screenshots

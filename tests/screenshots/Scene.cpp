/*
 * Sets up what a scene plays on, takes its pictures and keeps the register of scenes. A scene
 * opens either a bare window or the whole application, brings it into some state and calls shoot,
 * which saves the picture and then warns of controls or text that fall short.
 */
#include "screenshots/Scene.h"

#include "support/Reach.h"

#include "app/framework/LocaleManager.h"
#include "framework/locale/LocaleManager.h"

#include <QFileInfo>

#include <cstdio>

namespace screenshots {

std::unique_ptr<testsupport::TestWindow> Stage::openWindow() const
{
    auto window = std::make_unique<testsupport::TestWindow>(profile);
    // A bare window takes its language from the framework's LocaleManager, the whole application
    // from the app's.
    framework::LocaleManager::changeLanguage(language);
    return window;
}

std::unique_ptr<testsupport::TestApplication> Stage::startApplication() const
{
    auto application = std::make_unique<testsupport::TestApplication>(profile);
    application->gateway.loadSamplePatient();
    application->start();
    // Set after start, so that the stage's language has the last word.
    app::LocaleManager::changeLanguage(language);
    return application;
}

std::unique_ptr<testsupport::TestApplication> Stage::logIn() const
{
    auto application = startApplication();
    application->logIn();
    application->synchronise();
    return application;
}

void Stage::shoot(testsupport::TestWindow& window, const QString& name) const
{
    save(window.grab(), name);
    // Every control that a finger can tap is large enough and named for a screen reader. Only the topmost
    // popup takes taps while it is open.
    QQuickItem* root = window.hasPopup() ? mobileframework::PopUp::top() : window.window()->contentItem();
    // With the base path "out/alerts" and the name "confirm", the warnings speak of
    // "alerts-confirm" and the picture is "out/alerts-confirm.png".
    const QString shot = QFileInfo(basePath).fileName() + (name.isEmpty() ? "" : "-" + name);
    for (const QString& shortfall : testsupport::shortfallsOfReach(root))
        qWarning("Out of reach in %s: %s", qPrintable(shot), qPrintable(shortfall));
    for (const QString& shortfall : testsupport::shortfallsOfText(root))
        qWarning("Unreadable in %s: %s", qPrintable(shot), qPrintable(shortfall));
}

void Stage::save(const QImage& picture, const QString& name) const
{
    const QString path = basePath + (name.isEmpty() ? "" : "-" + name) + ".png";
    if (picture.save(path))
        std::puts(qPrintable(path));
    else
        qWarning("Cannot write %s", qPrintable(path));
}

QMap<QString, Scene::Play>& Scene::all()
{
    // Scenes register from constructors of static objects in several source files, whose order is
    // not fixed. A static inside the function exists from the first call on, whichever file comes
    // first. A second scene of the same name would replace the first.
    static QMap<QString, Play> scenes;
    return scenes;
}

} // namespace screenshots

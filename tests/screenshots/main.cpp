/*
 * Plays the chosen scenes one after another on a single stage and writes their pictures to the
 * folder given first on the command line. The scenes have registered themselves before main
 * begins, so the help text can list them. Qt's messages all pass through report, which remembers
 * warnings for the exit status.
 */
#include "screenshots/Scene.h"

#include "app/framework/LocaleManager.h"
#include "platform/desktop/DeviceOptions.h"

#include <QAccessible>
#include <QApplication>
#include <QCommandLineParser>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

using namespace screenshots;

namespace {

// Makes the exit status 1 even when every picture was written, for instance after a warning about
// a control that is too small. It is atomic because Qt may call the message handler from any
// thread.
std::atomic<bool> warned = false;

void report(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Messages of QStandardPaths are neither printed nor counted.
    if (message.startsWith("QStandardPaths"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        warned = true;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

[[noreturn]] void giveUp(const QString& reason)
{
    std::fprintf(stderr, "screenshots: %s\n", qPrintable(reason));
    // Ends the process at once, without running destructors or exit handlers.
    std::_Exit(EXIT_FAILURE);
}

/// The language that the option names, in the way the application reads a device's language.
QString languageOf(const QCommandLineParser& options)
{
    if (!options.isSet("language"))
        return "en_US";
    const QString code = options.value("language");
    const QString language = app::LocaleManager::languageOf(code);
    if (language.isNull())
        giveUp(QString("--language %1 is no language of the application; give one as pt or pt_BR").arg(code));
    return language;
}

} // namespace

int main(int argc, char** argv)
{
    // Installed first, so that messages from the start of Qt itself count too.
    qInstallMessageHandler(report);
    // Qt reads its platform when the QApplication is constructed, so the environment has to be
    // ready before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    mobileframework::ApplicationWindow::prepareProcess();
    const QApplication application(argc, argv);
    // As a screen reader would have it, so that every control names itself as it does for one.
    QAccessible::setActive(true);

    QCommandLineParser options;
    options.setApplicationDescription("Renders scenes to PNG files. Scenes: "
                                      + Scene::all().keys().join(", "));
    options.addHelpOption();
    options.addPositionalArgument("folder", "Where the pictures go.");
    options.addPositionalArgument("scenes", "Names of scenes, or their beginnings; all when none.",
                                  "[scene...]");
    platform::DeviceOptions::addTo(options);
    options.process(application);
    QStringList wanted = options.positionalArguments();
    // showHelp does not return, so a folder is there to be taken below.
    if (wanted.isEmpty())
        options.showHelp(1);
    const QDir folder(wanted.takeFirst());
    folder.mkpath(".");

    Stage stage;
    try {
        stage.profile = platform::DeviceOptions::profileOf(options);
    } catch (const std::invalid_argument& error) {
        giveUp(error.what());
    }
    stage.language = languageOf(options);

    testsupport::TestWindow::prepare();
    // Each argument is a beginning: "diary" plays diary, diary-first and diary-meter. A scene that
    // matches two arguments is played twice. A beginning that matches nothing only warns, and the
    // rest still play.
    for (const QString& beginning : wanted.isEmpty() ? QStringList{""} : wanted) {
        QStringList names = Scene::all().keys();
        names.removeIf([&](const QString& name) { return !name.startsWith(beginning); });
        if (names.isEmpty())
            qWarning("There is no scene %s", qPrintable(beginning));
        for (const QString& name : names) {
            stage.basePath = folder.filePath(name);
            Scene::all().value(name)(stage);
        }
    }
    return warned ? 1 : 0;
}

#include "screenshots/Scene.h"

#include "platform/desktop/DeviceOptions.h"

#include <QApplication>
#include <QCommandLineParser>

#include <atomic>
#include <cstdio>

using namespace screenshots;

namespace {

std::atomic<bool> warned = false;

void report(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith("QStandardPaths"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        warned = true;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    mobileframework::ApplicationWindow::prepareProcess();
    const QApplication application(argc, argv);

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
    if (wanted.isEmpty())
        options.showHelp(1);
    const QDir folder(wanted.takeFirst());
    folder.mkpath(".");

    qInstallMessageHandler(report);
    testsupport::TestWindow::prepare();
    Stage stage;
    stage.profile = platform::DeviceOptions::profileOf(options);
    stage.language = options.isSet("language") ? options.value("language") : "en_US";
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

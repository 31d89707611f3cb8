#include "screenshots/Scene.h"

#include <QApplication>
#include <QCommandLineParser>

#include <atomic>
#include <cstdio>

using namespace screenshots;
using platform::DeviceProfile;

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

Stage stageOf(const QCommandLineParser& options)
{
    Stage stage;
    stage.language = options.value("language");
    stage.profile.language = stage.language;
    stage.profile.dpi = options.value("dpi").toInt();
    stage.profile.landscape = options.isSet("landscape");
    if (options.value("device") == "tablet")
        stage.profile.kind = DeviceProfile::Kind::Tablet;
    if (options.value("system") == "ios")
        stage.profile.system = DeviceProfile::System::Ios;
    const QStringList points = options.value("points").split('x');
    stage.profile.points = QSize(points.value(0).toInt(), points.value(1).toInt());
    return stage;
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
    options.addOptions({{"device", "phone or tablet.", "kind", "phone"},
                        {"system", "android or ios.", "system", "android"},
                        {"dpi", "The screen's density.", "dpi", "160"},
                        {"points", "The upright screen in points of 160 dpi, as 320x480.", "size"},
                        {"landscape", "Turns the device."},
                        {"language", "As pt_PT.", "code", "en_US"}});
    options.process(application);
    QStringList wanted = options.positionalArguments();
    if (wanted.isEmpty())
        options.showHelp(1);
    const QDir folder(wanted.takeFirst());
    folder.mkpath(".");

    qInstallMessageHandler(report);
    testsupport::TestWindow::prepare();
    Stage stage = stageOf(options);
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

/*
 * Starts the desktop program: it reads the options, opens the display, builds the simulated device
 * and the application, and then runs the event loop. The options come first, under a short-lived
 * core application, so they are answered before a display is needed. Failures on the way end in
 * giveUp(), which prints one line and leaves the process.
 */
#include "platform/Launcher.h"

#include "platform/BuildSettings.h"
#include "platform/desktop/DeviceOptions.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

[[noreturn]] void giveUp(const char* reason)
{
    std::fprintf(stderr, "halvena: %s\n", reason);
    // Leaves at once, without running destructors or exit handlers; it is also called from inside
    // Qt's message handler, while QApplication is half built.
    std::_Exit(EXIT_FAILURE);
}

/// Needs no display, so that --help and a bad option are answered without one.
DeviceProfile readCommandLine(int argc, char** argv)
try {
    // Gone when this function returns, as Qt allows one application object at a time and run()
    // makes the real one next.
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A glucose and insulin diary, in a window that stands for a phone or tablet.\n"
        "Escape is the back key, and resizing the window turns the device.");
    const QCommandLineOption help({"h", "help"}, "Show this text.");
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    DeviceOptions::addTo(parser);

    // parse() only reports an error, where process() would print and exit in its own way.
    if (!parser.parse(QCoreApplication::arguments()))
        giveUp(qPrintable(parser.errorText()));
    if (!parser.positionalArguments().isEmpty())
        giveUp(qPrintable("unexpected argument " + parser.positionalArguments().first()));
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    return DeviceOptions::profileOf(parser);
} catch (const std::invalid_argument& error) {
    giveUp(error.what());
}

/// Without a display, Qt would print a page of advice and abort.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtFatalMsg)
        giveUp("there is no display to open a window on (QT_QPA_PLATFORM=offscreen runs without one)");
}

} // namespace

int Launcher::run(int argc, char** argv, const std::function<std::unique_ptr<QObject>()>& createApplication)
{
    QCoreApplication::setApplicationName("halvena");
    QCoreApplication::setApplicationVersion(BuildSettings::VERSION);
    const DeviceProfile profile = readCommandLine(argc, argv);

    // Installed just while QApplication is built; until the usual handler is back, messages that
    // are not fatal are dropped.
    const QtMessageHandler usualHandler = qInstallMessageHandler(reportMissingDisplay);
    const QApplication process(argc, argv);
    qInstallMessageHandler(usualHandler);

    SimulatedDevice device(profile, SimulatedDevice::Desktop::Attached);
    // Declared after the device, so it is destroyed first and can still use the device while it
    // closes.
    const std::unique_ptr<QObject> application = createApplication();
    return QApplication::exec();
}

} // namespace platform

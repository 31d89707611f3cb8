/*
 * Runs the programs that the benchmark measures as whole processes, each of which reports one line
 * and exits. runChild picks the program by its mode: an empty Qt Quick window, or the real
 * application with a Watcher attached to its Main. In both, the line is sent from frameSwapped, so
 * it follows a finished frame. For start the Watcher waits for the home screen; for memory it then
 * opens the diary too and waits until its list is complete.
 */
#include "bench/Children.h"

#include "app/Halvena.h"
#include "app/Main.h"
#include "app/menu/Topic.h"
#include "app/view/glucose/GlucoseFilter.h"
#include "app/view/glucose/GlucoseManager.h"
#include "app/view/glucose/GlucoseView.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

/// The most memory that the process has held, in kB.
long peakMemory()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:   204800 kB" gives 204800. Without a match the captured text is empty
    // and the result is 0.
    static const QRegularExpression peak(R"(VmHWM:\s*(\d+))");
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLong();
}

/// Ends the process at once: what is measured has happened, and tearing down is not part of it.
[[noreturn]] void report(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    // std::_Exit need not flush the streams, and output to a pipe is buffered, so the line could
    // be lost without this.
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

void reportFrameOrPeak(bool memory)
{
    report(memory ? "peak " + QByteArray::number(static_cast<qlonglong>(peakMemory())) : "frame");
}

int runEmptyWindow(int argc, char** argv, bool memory)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 360; height: 640; visible: true }");
    // There is no root object when the QML fails to load. The process then ends without a line,
    // which the parent treats as a failure.
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return EXIT_FAILURE;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [memory] { reportFrameOrPeak(memory); });
    return QGuiApplication::exec();
}

/// Watches the application from within, as the clock on the wall would.
class Watcher : public QObject {
public:
    Watcher(app::Main& main, bool memory)
        : QObject(&main)
        , m_window(main.window())
        , m_memory(memory)
        , m_readings(qEnvironmentVariableIntValue(READINGS_VARIABLE))
    {
        // The basic render loop of the offscreen platform runs both on this thread.
        connect(m_window, &QQuickWindow::beforeSynchronizing, this, [this] { m_sceneIsDue = isDue(); });
        connect(m_window, &QQuickWindow::frameSwapped, this, [this] { onFrame(); });
    }

private:
    static bool isHome()
    {
        const app::Halvena* home = app::Halvena::instance();
        return home && home->currentState() != app::Halvena::STATE_LOGIN && home->isActive();
    }

    // Says whether the frame about to be made is the one to report. For start, the home screen is
    // enough. For memory, the first home frame just requests the diary, and the answer stays false
    // until the list holds exactly m_readings entries.
    bool isDue()
    {
        // The diary covers the home screen, which is no longer active then.
        if (!m_isDiaryAsked && !isHome())
            return false;
        if (!m_memory)
            return true;
        if (!m_isDiaryAsked) {
            // Set before the diary opens, so that later frames neither request it again nor ask
            // for the home screen.
            m_isDiaryAsked = true;
            // Not while the frame is being made.
            QTimer::singleShot(0, this, [this] { openDiary(); });
            return false;
        }
        const auto* diary = m_window->contentItem()->findChild<app::GlucoseView*>();
        const auto* manager =
            diary ? diary->property("glucoseManager").value<app::GlucoseManager*>() : nullptr;
        return manager && manager->entities() && manager->entities()->length() == m_readings;
    }

    void openDiary()
    {
        for (const app::Topic& topic : app::Topic::ofHome()) {
            if (topic.name == "glucose")
                topic.open(app::Halvena::instance()->navigator());
        }
        auto* diary = m_window->contentItem()->findChild<app::GlucoseView*>();
        auto* filter = diary ? diary->findChild<app::GlucoseFilter*>() : nullptr;
        // Ends the process without a line, so the parent's check fails instead of waiting for its
        // time limit.
        if (!filter)
            qFatal("The diary has no filter");
        auto* start = filter->property("dtStartDate").value<mobileframework::DateInput*>();
        start->setDate(platform::Clock::today().addYears(-11));
        filter->dispatchFilterChanged();
        // The list is read in the background; frames follow it.
        auto* poll = new QTimer(this);
        poll->callOnTimeout(m_window, &QQuickWindow::update);
        poll->start(5);
    }

    void onFrame()
    {
        if (m_sceneIsDue)
            reportFrameOrPeak(m_memory);
    }

    QQuickWindow* m_window;
    bool m_memory;
    int m_readings;
    bool m_sceneIsDue = false;
    bool m_isDiaryAsked = false;
};

} // namespace

bool isChild()
{
    return qEnvironmentVariableIsSet(CHILD_VARIABLE);
}

int runChild(int argc, char** argv)
{
    const QByteArray mode = qgetenv(CHILD_VARIABLE);
    if (mode.startsWith("empty-"))
        return runEmptyWindow(argc, argv, mode.endsWith("memory"));

    const bool memory = mode.endsWith("memory");
    app::Main::prepareProcess();
    return platform::Launcher::run(argc, argv, [memory] {
        auto main = std::make_unique<app::Main>();
        // The Main is its parent and deletes it. The Watcher takes the window from the Main in its
        // constructor, so the Main must be complete first.
        new Watcher(*main, memory);
        return main;
    });
}

} // namespace bench

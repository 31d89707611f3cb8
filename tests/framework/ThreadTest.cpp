/*
 * Runs a small echoing worker in a Thread and checks from the main thread the order of its
 * reports, where its code runs and what is left once it has ended. The atomic counter goes up in
 * the worker's constructor and down in its destructor, so the tests can tell whether a worker
 * outlived its Thread.
 */
#include "framework/thread/Thread.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>

using framework::Thread;
using framework::ThreadEvent;

namespace {

std::atomic<int> living = 0;

/// Greets with the name that it was given, and then echoes.
class Echo : public Thread {
public:
    Echo()
    {
        ++living;
        addDataToMain("onMainThread", QThread::currentThread() == qApp->thread());
        sendToMain("hello " + getDataFromMain("name").toString());
    }

    ~Echo() override { --living; }

    static std::unique_ptr<Thread> program() { return std::make_unique<Echo>(); }

protected:
    void incommingMessage(const QString& message) override
    {
        // The exception may cost this one message only: a warning is logged, and the next message
        // is still echoed.
        if (message == "fail")
            throw std::runtime_error("told to");
        sendToMain(message);
    }
};

} // namespace

class ThreadTest : public QObject {
    Q_OBJECT
private slots:
    void messagesAndValuesCrossBothWaysInOrder()
    {
        Thread thread(Echo::program);
        QStringList heard;
        connect(&thread, &Thread::dataChanged, [&](const ThreadEvent& event) {
            heard << (QThread::currentThread() == qApp->thread() ? event.message : "on the wrong thread");
        });
        // A worker that had started by now would miss its name.
        QThread::msleep(20);
        thread.addData("name", "Ana");
        for (const char* message : {"one", "fail", "two"})
            thread.send(message);

        // The warning is required as well as silenced: QTest fails the test if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "A background worker failed: told to");
        QTRY_COMPARE(heard, QStringList({"hello Ana", "one", "two"}));
        QCOMPARE(thread.getData("onMainThread"), false);
        QVERIFY(!thread.getData("unset").isValid());
    }

    void aWorkerEndedAtItsReportSaysNoMore()
    {
        Thread thread(Echo::program);
        const QSignalSpy heard(&thread, &Thread::dataChanged);
        connect(&thread, &Thread::dataChanged, this, [&] {
            // Gives the worker time to echo before it is ended, so that a report already under way
            // must be dropped too.
            QThread::msleep(20);
            thread.terminate();
        });
        thread.send("echoed before the end");

        QTRY_COMPARE(heard.size(), 1);
        QCOMPARE(living.load(), 0);
        QTest::qWait(20);
        QCOMPARE(heard.size(), 1);
        QVERIFY(thread.getData("onMainThread").isValid());
    }

    void aWorkerMayBeDroppedAtAnyMoment()
    {
        // Drops the worker after 0, 1 or 2 rounds of events, 20 times each, to catch it at
        // different stages of its start.
        for (int turns = 0; turns < 60; ++turns) {
            const Thread thread(Echo::program);
            for (int turn = 0; turn < turns % 3; ++turn)
                QCoreApplication::processEvents();
        }
        QCOMPARE(living.load(), 0);
    }
};

QTEST_GUILESS_MAIN(ThreadTest)
#include "ThreadTest.moc"

#include "framework/thread/Thread.h"

#include <QDebug>
#include <QMutex>
#include <QThread>

namespace framework {

namespace {

/// Carries texts to the thread that it lives on, where they wait until that thread's event loop runs.
class Channel : public QObject {
    Q_OBJECT
public:
    void post(const QString& text)
    {
        QMetaObject::invokeMethod(
            this, [this, text] { emit message(text); }, Qt::QueuedConnection);
    }

signals:
    void message(const QString& text);
};

void runContained(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        qWarning() << "A background worker failed:" << error.what();
    }
}

} // namespace

class Thread::Worker : public QThread {
public:
    explicit Worker(Program program)
        : m_program(std::move(program))
    {
        mainToWorker.moveToThread(this);
        setValue(MAIN_TO_WORKER, QVariant::fromValue(&mainToWorker));
        setValue(WORKER_TO_MAIN, QVariant::fromValue(&workerToMain));
    }

    QVariant value(const QString& key) const
    {
        const QMutexLocker lock(&m_mutex);
        return m_values.value(key);
    }

    void setValue(const QString& key, const QVariant& value)
    {
        const QMutexLocker lock(&m_mutex);
        m_values.insert(key, value);
    }

    Channel mainToWorker;
    Channel workerToMain;
    /// Read and written on the main thread only.
    bool isTerminated = false;

private:
    void run() override
    {
        std::unique_ptr<Thread> side;
        runContained([&] { side = m_program(); });
        exec();
    }

    Program m_program;
    mutable QMutex m_mutex;
    QVariantHash m_values;
};

Thread::Thread(Program program, QObject* parent)
    : QObject(parent)
    , m_ownWorker(std::make_unique<Worker>(std::move(program)))
    , m_worker(m_ownWorker.get())
{
    connect(&m_worker->workerToMain, &Channel::message, this,
            [this](const QString& message) { emit dataChanged({message}); });
    const auto start = [this] {
        if (!m_worker->isTerminated)
            m_worker->start();
    };
    QMetaObject::invokeMethod(this, start, Qt::QueuedConnection);
}

Thread::Thread()
    : m_worker(dynamic_cast<Worker*>(QThread::currentThread()))
{
    Q_ASSERT_X(m_worker, "Thread", "the worker's side is made by the worker's program");
    connect(&m_worker->mainToWorker, &Channel::message, this,
            [this](const QString& message) { runContained([&] { incommingMessage(message); }); });
}

Thread::~Thread()
{
    terminate();
}

void Thread::terminate()
{
    if (!m_ownWorker)
        return;
    m_worker->isTerminated = true;
    m_worker->workerToMain.disconnect(this);
    m_worker->quit();
    m_worker->wait();
}

void Thread::send(const QString& message)
{
    post(MAIN_TO_WORKER, message);
}

void Thread::addData(const QString& key, const QVariant& value)
{
    m_worker->setValue(key, value);
}

QVariant Thread::getData(const QString& key) const
{
    return m_worker->value(key);
}

void Thread::sendToMain(const QString& message)
{
    post(WORKER_TO_MAIN, message);
}

QVariant Thread::getDataFromMain(const QString& key) const
{
    return getData(key);
}

void Thread::addDataToMain(const QString& key, const QVariant& value)
{
    addData(key, value);
}

void Thread::incommingMessage(const QString&) { }

void Thread::post(const QString& channelKey, const QString& message)
{
    if (auto* channel = getData(channelKey).value<Channel*>())
        channel->post(message);
}

} // namespace framework

#include "Thread.moc"

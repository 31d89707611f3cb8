#pragma once

#include "framework/thread/ThreadEvent.h"

#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>

namespace framework {

/// A background worker, seen from either side. On the main thread a Thread starts a worker and speaks to it;
/// the worker's program makes a subclass on the worker's own thread, which answers.
///
/// The sides share nothing but text messages and named values. Whoever hands data over sets the value first
/// and then sends a message. An exception in the worker stays there: the main side just hears nothing.
class Thread : public QObject {
    Q_OBJECT
public:
    /// The shared values under which the worker finds its two channels.
    static constexpr char MAIN_TO_WORKER[] = "mainToWorker";
    static constexpr char WORKER_TO_MAIN[] = "workerToMain";

    /// Runs on the worker's thread and makes the worker's side, which lives until the worker ends.
    using Program = std::function<std::unique_ptr<Thread>()>;

    /// The main side. The worker starts once the caller is back in the event loop, so it finds whatever
    /// addData() was given until then.
    explicit Thread(Program program, QObject* parent = nullptr);
    /// On the main side, ends the worker.
    ~Thread() override;

    /// Ends the worker, waiting for the step that it is at. No message comes afterwards; the values stay.
    void terminate();
    void send(const QString& message);
    void addData(const QString& key, const QVariant& value);
    /// Invalid when neither side has set it.
    QVariant getData(const QString& key) const;

signals:
    /// On the main side, for every message of the worker.
    void dataChanged(const framework::ThreadEvent& event);

protected:
    /// The worker's side; only for a Program to make.
    Thread();

    void sendToMain(const QString& message);
    QVariant getDataFromMain(const QString& key) const;
    void addDataToMain(const QString& key, const QVariant& value);
    /// Called for every message of the main side.
    virtual void incommingMessage(const QString& message);

private:
    class Worker;

    void post(const QString& channelKey, const QString& message);

    /// Only the main side owns the worker.
    std::unique_ptr<Worker> m_ownWorker;
    Worker* m_worker;
};

} // namespace framework

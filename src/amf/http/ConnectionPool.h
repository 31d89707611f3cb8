#pragma once

#include <QNetworkAccessManager>
#include <QPointer>

#include <deque>

namespace amf {

class Exchange;

/// The run's connections to the back end, and the queue of the exchanges that wait for one.
///
/// QNetworkAccessManager has a queue too, but there an exchange could not tell waiting from being ignored.
class ConnectionPool : public QObject {
    Q_OBJECT
public:
    explicit ConnectionPool(QObject* parent);

    /// Starts the exchange from the event loop, when those before it have started and a connection is free.
    void enqueue(Exchange* exchange);

private:
    void startLater();
    void startWaiting();

    QNetworkAccessManager m_network;
    std::deque<QPointer<Exchange>> m_waiting;
    int m_inFlight = 0;
};

} // namespace amf

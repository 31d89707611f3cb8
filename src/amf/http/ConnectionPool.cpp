/*
 * Starts queued exchanges in order, at most six at a time; the end of one frees its place and
 * schedules another pass over the queue.
 */
#include "amf/http/ConnectionPool.h"

#include "amf/http/Exchange.h"

namespace amf {
namespace {

// As many as QNetworkAccessManager opens to one host.
constexpr int CONNECTIONS = 6;

} // namespace

ConnectionPool::ConnectionPool(QObject* parent)
    : QObject(parent)
{
}

void ConnectionPool::enqueue(Exchange* exchange)
{
    m_waiting.emplace_back(exchange);
    startLater();
}

void ConnectionPool::startLater()
{
    // Queued, so that no exchange starts inside enqueue() or inside the signal of one that is just
    // ending.
    QMetaObject::invokeMethod(this, &ConnectionPool::startWaiting, Qt::QueuedConnection);
}

void ConnectionPool::startWaiting()
{
    while (m_inFlight < CONNECTIONS && !m_waiting.empty()) {
        Exchange* exchange = m_waiting.front();
        m_waiting.pop_front();
        // An exchange deleted while it waited has left a null pointer, and must not take up a
        // place.
        if (!exchange)
            continue;

        ++m_inFlight;
        connect(exchange, &Exchange::connectionReleased, this, [this] {
            --m_inFlight;
            startLater();
        });
        exchange->start(m_network);
    }
}

} // namespace amf

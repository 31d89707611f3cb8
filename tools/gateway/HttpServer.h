#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace gateway {

/// The way back to the sender of one request. It may be kept, and does nothing once the sender has gone.
class Responder {
public:
    explicit Responder(QTcpSocket* socket);

    void send(const QByteArray& contentType, const QByteArray& body) const;
    /// Sends the answer, and a copy of it as soon as the next request comes on the same connection, as a
    /// back end does that writes its answer twice: the client, which then waits for the answer to that
    /// request, reads the copy in its place.
    void sendTwice(const QByteArray& contentType, const QByteArray& body) const;
    /// Answers a status such as "404 Not Found" and closes the connection.
    void reject(const QByteArray& status) const;
    /// Closes the connection with no answer.
    void drop() const;

private:
    QPointer<QTcpSocket> m_socket;
};

/// As much of HTTP as remoting needs: POST with a known length to one path, on the loopback interface.
/// It stands on bare sockets so that an answer can be held back or cut off.
class HttpServer : public QObject {
    Q_OBJECT
public:
    explicit HttpServer(QByteArray path);

    /// Port 0 takes a free one. Throws std::runtime_error when the port cannot be had.
    void listen(quint16 port);
    /// Stops listening and cuts every connection.
    void close();
    /// The port of the last listen().
    quint16 port() const { return m_port; }

signals:
    void posted(const QByteArray& body, const gateway::Responder& responder);

private:
    void accept();
    void read(QTcpSocket* socket);

    QByteArray m_path;
    QTcpServer m_server;
    quint16 m_port = 0;
};

} // namespace gateway

/*
 * Cuts the byte stream of a connection into POST requests and emits posted once a body is
 * complete. accept ties a new socket to read, which looks at the buffer without consuming it until
 * head and body are both there, then passes on a Responder for the same socket. An answer sent
 * twice leaves its copy as a property on the socket, and read writes it out when the next request
 * is complete.
 */
#include "gateway/HttpServer.h"

#include "amf/Envelope.h"

#include <QRegularExpression>

namespace gateway {
namespace {

constexpr qint64 MAX_HEAD_SIZE = 8192;
constexpr QByteArrayView HEAD_END = "\r\n\r\n";
/// The property of a socket that holds what goes out on it before the answer to its next request.
constexpr char COPY_PROPERTY[] = "halvenaCopyBeforeNextAnswer";

QByteArray okResponse(const QByteArray& contentType, const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: " + contentType
           + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// Negative when the head gives none.
qint64 contentLength(const QByteArray& head)
{
    // The head still has its closing blank line, so the last header matches too. Eighteen digits
    // always fit a qint64; a longer number finds no match and counts as no length.
    static const QRegularExpression header(R"(\r\ncontent-length:\s*(\d{1,18})\s*\r\n)",
                                           QRegularExpression::CaseInsensitiveOption);
    const auto match = header.match(QString::fromLatin1(head));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace

Responder::Responder(QTcpSocket* socket)
    : m_socket(socket)
{
}

void Responder::send(const QByteArray& contentType, const QByteArray& body) const
{
    if (m_socket && m_socket->isOpen())
        m_socket->write(okResponse(contentType, body));
}

void Responder::sendTwice(const QByteArray& contentType, const QByteArray& body) const
{
    send(contentType, body);
    if (m_socket)
        m_socket->setProperty(COPY_PROPERTY, okResponse(contentType, body));
}

void Responder::reject(const QByteArray& status) const
{
    if (m_socket && m_socket->isOpen()) {
        m_socket->write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        // close lets the status line go out first, unlike the abort in drop, which discards what
        // is still unsent.
        m_socket->close();
    }
}

void Responder::drop() const
{
    if (m_socket)
        m_socket->abort();
}

HttpServer::HttpServer(QByteArray path)
    : m_path(std::move(path))
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::accept);
}

void HttpServer::listen(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port)) {
        const bool isTaken = m_server.serverError() == QAbstractSocket::AddressInUseError;
        const QString reason = isTaken ? "another program is using it" : m_server.errorString();
        throw std::runtime_error(QString("cannot listen on port %1: %2").arg(port).arg(reason).toStdString());
    }
    m_port = m_server.serverPort();
}

void HttpServer::close()
{
    m_server.close();
    // Sockets from nextPendingConnection are children of the server, which is how they are found
    // here.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->abort();
}

void HttpServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// A request stays in the socket's buffer until all of it has come.
void HttpServer::read(QTcpSocket* socket)
{
    const Responder responder(socket);
    // One readyRead can stand for several requests, so the loop goes on until the buffer holds no
    // whole one or the socket has been closed.
    while (socket->isOpen()) {
        const QByteArray start = socket->peek(MAX_HEAD_SIZE);
        const qsizetype headEnd = start.indexOf(HEAD_END);
        if (headEnd < 0) {
            if (start.size() == MAX_HEAD_SIZE)
                responder.reject("431 Request Header Fields Too Large");
            return;
        }

        const QByteArray head = start.first(headEnd + HEAD_END.size());
        const qint64 length = contentLength(head);
        if (!head.startsWith("POST " + m_path + ' '))
            return responder.reject("404 Not Found");
        if (length < 0)
            return responder.reject("411 Length Required");
        if (length > amf::Envelope::MAX_SIZE)
            return responder.reject("413 Content Too Large");
        // With a head of 200 bytes and a length of 50, nothing is consumed before 250 bytes are
        // there; the next readyRead starts over from the head.
        if (socket->bytesAvailable() < head.size() + length)
            return;

        socket->skip(head.size());
        // Written before posted is emitted, so that the copy precedes the answer to this request.
        // Clearing the property makes it go out once, and leaves room for a handler to set a new
        // one.
        if (const QVariant copy = socket->property(COPY_PROPERTY); copy.isValid()) {
            socket->setProperty(COPY_PROPERTY, {});
            socket->write(copy.toByteArray());
        }
        emit posted(socket->read(length), responder);
    }
}

} // namespace gateway

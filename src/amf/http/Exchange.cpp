#include "amf/http/Exchange.h"

#include "amf/Envelope.h"

#include <QNetworkReply>

#include <cstring>

namespace amf {
namespace {

constexpr int HTTP_OK = 200;

// Shorter than servers keep an idle connection: a request on one that has just gone cannot be repeated.
constexpr int IDLE_CONNECTION_SECONDS = 1;

/// A request body that can be read only once.
///
/// When a connection closes before the answer, QNetworkAccessManager rewinds the body and sends the request
/// again, although the back end may have stored the first. A body that refuses to rewind fails the request.
class SingleUseBody : public QIODevice {
public:
    explicit SingleUseBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(ReadOnly | Unbuffered);
    }

    qint64 size() const override { return m_bytes.size(); }
    bool seek(qint64 position) override { return position == pos() && QIODevice::seek(position); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, size() - pos());
        std::memcpy(data, m_bytes.constData() + pos(), count);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

QNetworkRequest makeRequest(const QUrl& url, qsizetype size)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, Envelope::CONTENT_TYPE);
    request.setHeader(QNetworkRequest::ContentLengthHeader, size);
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // The body carries the session key, which is for the configured address alone.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute,
                         IDLE_CONNECTION_SECONDS);
    return request;
}

} // namespace

Exchange::Exchange(QUrl url, QByteArray body, std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent)
    , m_url(std::move(url))
    , m_body(std::move(body))
    , m_timeout(timeout)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { fail({Fault::TIMED_OUT, "Request timed out"}); });
}

Exchange::~Exchange()
{
    releaseConnection();
}

void Exchange::start(QNetworkAccessManager& network)
{
    auto* body = new SingleUseBody(std::move(m_body));
    m_reply = network.post(makeRequest(m_url, body->size()), body);
    body->setParent(m_reply);

    connect(m_reply, &QNetworkReply::finished, this, &Exchange::onFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        if (m_reply->bytesAvailable() > Envelope::MAX_SIZE)
            fail({Fault::UNREADABLE, "The answer is too large"});
    });
    if (m_timeout.count() > 0)
        m_timer.start(m_timeout);
}

void Exchange::onFinished()
{
    if (const QNetworkReply::NetworkError error = m_reply->error(); error != QNetworkReply::NoError) {
        const bool isUnsent =
            error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::HostNotFoundError;
        return fail({Fault::SEND_FAILED, "Send failed", m_reply->errorString(), isUnsent});
    }
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != HTTP_OK)
        return fail({Fault::SEND_FAILED, "Send failed", QStringLiteral("HTTP status %1").arg(status)});

    const QByteArray body = m_reply->readAll();
    releaseConnection();
    deleteLater();
    emit answered(body);
}

void Exchange::fail(const Fault& fault)
{
    releaseConnection();
    deleteLater();
    emit failed(fault);
}

void Exchange::releaseConnection()
{
    if (!m_reply)
        return;
    m_timer.stop();
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
    m_reply.clear();
    emit connectionReleased();
}

} // namespace amf

#pragma once

#include "amf/Fault.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace amf {

/// One HTTP POST, sent at most once. It ends in answered() or failed() and then deletes itself;
/// deleting it sooner abandons it.
class Exchange : public QObject {
    Q_OBJECT
public:
    /// The time-out runs from start(); zero or less is no limit.
    Exchange(QUrl url, QByteArray body, std::chrono::milliseconds timeout, QObject* parent);
    ~Exchange() override;

    void start(QNetworkAccessManager& network);

signals:
    void answered(const QByteArray& body);
    void failed(const amf::Fault& fault);
    /// A started exchange has ended, in whichever way.
    void connectionReleased();

private:
    void onFinished();
    void fail(const Fault& fault);
    void releaseConnection();

    QUrl m_url;
    QByteArray m_body;
    std::chrono::milliseconds m_timeout;
    QTimer m_timer;
    QPointer<QNetworkReply> m_reply;
};

} // namespace amf

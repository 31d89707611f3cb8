#pragma once

#include <QDir>
#include <QObject>

namespace gateway {

struct Mail {
    QString to;
    QString subject;
    QString body;
    bool isHtml = false;
};

/// Writes each mail to a numbered .eml file; nothing leaves the machine.
class MailService : public QObject {
    Q_OBJECT
public:
    explicit MailService(const QDir& folder);

    /// False when the recipient is no address or the file cannot be written.
    bool send(const Mail& mail);

signals:
    void sent(const gateway::Mail& mail);

private:
    QString nextPath();

    QDir m_folder;
    int m_lastNumber = 0;
};

} // namespace gateway

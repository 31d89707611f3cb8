/*
 * Writes a mail as a numbered .eml file in a folder and emits sent once the file is in place; an
 * address without an @ or a failed write gives false and no signal.
 */
#include "gateway/services/MailService.h"

#include <QSaveFile>

namespace gateway {
namespace {

// Folded to one line, so that a text cannot add headers of its own.
QString header(const QString& name, const QString& text)
{
    return name + ": " + text.simplified() + "\r\n";
}

QByteArray toMessage(const Mail& mail)
{
    const QString type = mail.isHtml ? "text/html" : "text/plain";
    // The empty line ends the headers; the body follows it unchanged.
    return (header("To", mail.to) + header("Subject", mail.subject) + header("MIME-Version", "1.0")
            + header("Content-Type", type + "; charset=utf-8") + header("Content-Transfer-Encoding", "8bit")
            + "\r\n" + mail.body)
        .toUtf8();
}

} // namespace

MailService::MailService(const QDir& folder)
    : m_folder(folder)
{
}

bool MailService::send(const Mail& mail)
{
    if (!mail.to.contains('@') || !QDir().mkpath(m_folder.path()))
        return false;
    // QSaveFile puts the file under its name only at commit, so a failed write leaves no half mail
    // there.
    QSaveFile file(nextPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(toMessage(mail)) < 0 || !file.commit())
        return false;
    emit sent(mail);
    return true;
}

QString MailService::nextPath()
{
    QString name;
    do {
        // With the counter at 4 and 0005.eml already there, this gives 0006.eml, so mails of
        // earlier runs are not overwritten.
        name = QString::asprintf("%04d.eml", ++m_lastNumber);
    } while (m_folder.exists(name));
    return m_folder.filePath(name);
}

} // namespace gateway

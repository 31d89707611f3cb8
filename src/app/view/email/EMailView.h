#pragma once

#include "app/framework/MainView.h"

namespace app {

/// Where the patient writes to the doctor. It offers the texts of the last mail, or else samples.
class EMailView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString to MEMBER m_to NOTIFY textsChanged)
    Q_PROPERTY(QString subject MEMBER m_subject NOTIFY textsChanged)
    Q_PROPERTY(QString body MEMBER m_body WRITE setBody NOTIFY textsChanged)
    /// From the tap to the outcome.
    Q_PROPERTY(bool sending MEMBER m_sending NOTIFY sendingChanged)
public:
    using MainView::MainView;

    /// Stores the three texts and mails the diary. The screen stays, and the mail goes on without it.
    Q_INVOKABLE void send();

signals:
    void textsChanged();
    void sendingChanged();

protected:
    void viewActivate() override;

private:
    void setBody(const QString& body);
    void setSending(bool sending);

    QString m_to;
    QString m_subject;
    QString m_body;
    bool m_sending = false;
};

} // namespace app

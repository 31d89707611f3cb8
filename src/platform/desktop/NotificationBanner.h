#pragma once

#include "platform/Notification.h"

#include <QFont>
#include <QRasterWindow>

namespace platform {

/// The small window that shows one notification. It never takes the focus from the application.
class NotificationBanner : public QRasterWindow {
    Q_OBJECT
public:
    explicit NotificationBanner(Notification notification);

signals:
    void tapped();
    /// The cross in its upper right corner was tapped.
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Paragraph {
        QString text;
        QFont font;
        QRgb color;
        QRect place;
    };

    void addParagraph(const QString& text, bool bold, QRgb color);
    void paintIcon(QPainter& painter) const;

    Notification m_notification;
    QList<Paragraph> m_paragraphs;
};

} // namespace platform

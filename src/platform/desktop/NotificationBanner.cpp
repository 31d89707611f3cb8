/*
 * Lays out and paints one notification in a small frameless window. The constructor measures the
 * title, body and action label once, stacks them as paragraphs and derives the window's height
 * from the last one; painting then just replays those places. A release of the mouse becomes one
 * of two signals, and closing the window is left to whoever receives them.
 */
#include "platform/desktop/NotificationBanner.h"

#include "platform/Device.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {
namespace {

constexpr int WIDTH = 360;
constexpr int MARGIN = 16;
constexpr int PARAGRAPH_GAP = 4;
constexpr int MAX_PARAGRAPH_HEIGHT = 160;
constexpr QRect ICON(MARGIN, MARGIN, 40, 40);
constexpr QRect CROSS(WIDTH - 48, 0, 48, 48);
// QRect::right() is the last pixel inside, 16 + 40 - 1 = 55, so text starts at 71 and has 312 - 71
// = 241 pixels up to the cross.
constexpr int TEXT_LEFT = ICON.right() + MARGIN;
constexpr int TEXT_FLAGS = Qt::TextWordWrap;

// The system's colours, not the application's.
constexpr QRgb BACKGROUND = 0x263238;
// QColor ignores the alpha part of a QRgb, so these values paint opaque without one.
constexpr QRgb TEXT = 0xFFFFFF;
constexpr QRgb ACCENT = 0x90CAF9;

QFont fontOf(int pixelSize, bool bold)
{
    QFont font("Roboto");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QString symbolOf(Notification::Icon icon)
{
    // In the order of Notification::Icon, whose value is the index; a new icon needs its symbol at
    // the same place.
    static const QStringList symbols = {"!", "¶", "×", "†", "i", "…"};
    return symbols.value(static_cast<int>(icon));
}

} // namespace

NotificationBanner::NotificationBanner(Notification notification)
    : m_notification(std::move(notification))
{
    const QString& title = m_notification.title;
    setTitle(title.isEmpty() ? Device::current().capabilities().applicationName : title);
    setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);

    addParagraph(this->title(), true, TEXT);
    addParagraph(m_notification.body, false, TEXT);
    if (m_notification.hasAction)
        addParagraph(m_notification.actionLabel, true, ACCENT);
    // The icon sets the least height, 55 + 16 = 71. With no paragraph at all, value(-1) gives a
    // default one with an empty place, and the icon decides.
    resize(WIDTH, qMax(ICON.bottom(), m_paragraphs.value(m_paragraphs.size() - 1).place.bottom()) + MARGIN);
}

void NotificationBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(), size()), BACKGROUND);
    paintIcon(painter);
    for (const Paragraph& paragraph : std::as_const(m_paragraphs)) {
        painter.setFont(paragraph.font);
        painter.setPen(paragraph.color);
        painter.drawText(paragraph.place, TEXT_FLAGS, paragraph.text);
    }
    painter.setFont(fontOf(22, false));
    painter.setPen(TEXT);
    painter.drawText(CROSS, Qt::AlignCenter, "×");
}

void NotificationBanner::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // The cross lies within the window, so it has to be tested first. A press that is dragged out
    // and released outside does nothing.
    if (CROSS.contains(point))
        emit dismissed();
    else if (QRect(QPoint(), size()).contains(point))
        emit tapped();
}

void NotificationBanner::addParagraph(const QString& text, bool bold, QRgb color)
{
    if (text.isEmpty())
        return;
    const QFont font = fontOf(15, bold);
    const int top = m_paragraphs.isEmpty() ? MARGIN : m_paragraphs.last().place.bottom() + PARAGRAPH_GAP;
    QRect place(TEXT_LEFT, top, CROSS.left() - TEXT_LEFT, MAX_PARAGRAPH_HEIGHT);
    // Measured with the font and flags used for painting, then capped, so a long body cannot
    // stretch the window without limit.
    place.setHeight(qMin(place.height(), QFontMetrics(font).boundingRect(place, TEXT_FLAGS, text).height()));
    m_paragraphs.append({text, font, color, place});
}

/// The badge number, where there is one, stands in the place of the symbol.
void NotificationBanner::paintIcon(QPainter& painter) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(ACCENT));
    painter.drawEllipse(ICON);
    painter.setPen(BACKGROUND);
    painter.setFont(fontOf(20, true));
    const int badge = m_notification.badgeNumber;
    painter.drawText(ICON, Qt::AlignCenter,
                     badge > 0 ? QString::number(badge) : symbolOf(m_notification.icon));
}

} // namespace platform

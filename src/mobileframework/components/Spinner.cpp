/*
 * Turns presses, drags, flings and wheel clicks into a selected row and a pixel offset from the
 * middle. All of these end in turn(), which alone moves the offset and emits change();
 * setSelectedIndex() by itself emits only selectedIndexChanged(). glide() plays a longer way as an
 * animation and hands turn() the small steps between two of its values.
 */
#include "mobileframework/components/Spinner.h"

#include "mobileframework/os/ScreenSize.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace mobileframework {
namespace {

constexpr int SETTLE_MS = 140;
constexpr int FLING_MS = 600;
/// A finger that has rested for this long flings nothing.
constexpr quint64 REST_MS = 80;

} // namespace

Spinner::Spinner(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    m_glide.setEasingCurve(QEasingCurve::OutCubic);
    m_glide.setStartValue(0.0);
    // The animation reports the whole way gone so far, and turn() wants only what is new since the
    // last value. Values that come while it is not running, as when its end is set, must not move
    // the wheel.
    connect(&m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_glide.state() == QAbstractAnimation::Running)
            turn(value.toReal() - std::exchange(m_glided, value.toReal()));
    });
}

void Spinner::setSelectedIndex(int index)
{
    if (std::exchange(m_selectedIndex, index) != index)
        emit selectedIndexChanged();
}

void Spinner::step(int rows)
{
    // A glide left running would go on turning the wheel after the step.
    m_glide.stop();
    turn(-rows * m_rowHeight - m_offset);
}

void Spinner::mousePressEvent(QMouseEvent* event)
{
    m_glide.stop();
    // The wheel keeps the drag from whatever scrolls around it.
    setKeepMouseGrab(true);
    m_dragging = false;
    m_lastY = event->position().y();
    m_lastTime = event->timestamp();
    m_pixelsPerMs = 0;
}

void Spinner::mouseMoveEvent(QMouseEvent* event)
{
    const qreal distance = event->position().y() - m_lastY;
    // Until the drag starts, m_lastY stays at the press, so slow small moves add up to the start
    // distance.
    m_dragging = m_dragging || qAbs(distance) >= QGuiApplication::styleHints()->startDragDistance();
    if (!m_dragging)
        return;
    // Half old speed, half new, which evens out jitter; at least 1 ms keeps two events of the same
    // time from dividing by zero.
    m_pixelsPerMs = (m_pixelsPerMs + distance / qMax<quint64>(1, event->timestamp() - m_lastTime)) / 2;
    m_lastY = event->position().y();
    m_lastTime = event->timestamp();
    turn(distance);
}

void Spinner::mouseReleaseEvent(QMouseEvent* event)
{
    setKeepMouseGrab(false);
    // A tap brings the tapped row to the middle. A fling goes a third of speed times duration,
    // because OutCubic starts at three times its mean speed and so takes over at the finger's
    // pace: 1 pixel per ms gives 200 pixels.
    if (!m_dragging)
        glide(height() / 2 - event->position().y(), SETTLE_MS);
    else if (event->timestamp() - m_lastTime < REST_MS)
        glide(m_pixelsPerMs * FLING_MS / 3, FLING_MS);
    else
        glide(0, SETTLE_MS);
}

void Spinner::mouseUngrabEvent()
{
    // A drag that is taken away still settles on a row, but a glide begun by the release is left
    // alone.
    if (m_glide.state() != QAbstractAnimation::Running)
        glide(0, SETTLE_MS);
}

void Spinner::wheelEvent(QWheelEvent* event)
{
    // Fine wheels send parts of a click, which are saved up: 50, 50 and 50 make 150, which turns
    // one row and keeps 30.
    m_wheelAngle += event->angleDelta().y();
    step(-m_wheelAngle / QWheelEvent::DefaultDeltasPerStep);
    m_wheelAngle %= QWheelEvent::DefaultDeltasPerStep;
}

void Spinner::turn(qreal pixels)
{
    if (m_count <= 0)
        return;
    // With rows of 40 pixels, row 3 selected and no offset, 50 pixels down give position 1.75: row
    // 2, standing 10 pixels below the middle.
    qreal position = m_selectedIndex - (m_offset + pixels) / m_rowHeight;
    if (!m_wrapElements)
        position = qBound<qreal>(0, position, m_count - 1);
    const int row = qRound(position);
    m_offset = (row - position) * m_rowHeight;
    emit offsetChanged();

    // The second addition is for negative rows: -1 of 12 becomes 11.
    if (const int index = (row % m_count + m_count) % m_count; index != m_selectedIndex) {
        setSelectedIndex(index);
        emit change();
    }
}

void Spinner::glide(qreal pixels, int duration)
{
    // Rounds the resting place, not the way: with rows of 40 and an offset of 10, a wish for 60
    // becomes 70, which ends exactly two rows on.
    const qreal distance = qRound((m_offset + pixels) / m_rowHeight) * m_rowHeight - m_offset;
    if (!ScreenSize::animated()) {
        turn(distance);
        return;
    }
    m_glided = 0;
    m_glide.setEndValue(distance);
    m_glide.setDuration(duration);
    m_glide.start();
}

} // namespace mobileframework

/*
 * Takes a picture of the target, flips it and fades it into a bitmap that paint() merely copies. A
 * target that paints itself is drawn at once; another is grabbed from its window, and mirror()
 * runs when the grab is ready.
 */
#include "mobileframework/displayobject/Reflection.h"

#include <QPainter>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

namespace mobileframework {
namespace {

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

QImage lookOf(QQuickPaintedItem& item)
{
    QImage look = transparentImage(item.size().toSize());
    QPainter painter(&look);
    item.paint(&painter);
    return look;
}

} // namespace

Reflection::Reflection(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_bitmap(transparentImage({1, 1}))
{
}

void Reflection::drawReflection()
{
    if (!m_target || m_target->size().toSize().isEmpty())
        return;
    if (auto* painted = qobject_cast<QQuickPaintedItem*>(m_target)) {
        mirror(lookOf(*painted));
    } else if (m_target->window() && m_target->window()->isVisible()) {
        // The member keeps the result alive until its signal arrives.
        m_grab = m_target->grabToImage();
        if (m_grab)
            connect(m_grab.get(), &QQuickItemGrabResult::ready, this, [this] { mirror(m_grab->image()); });
    }
}

void Reflection::paint(QPainter* painter)
{
    painter->drawImage(0, 0, m_bitmap);
}

void Reflection::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // By then the screen that is being built has its place and size.
    QMetaObject::invokeMethod(this, &Reflection::drawReflection, Qt::QueuedConnection);
}

void Reflection::mirror(const QImage& look)
{
    if (size().toSize().isEmpty())
        return;
    m_bitmap = transparentImage(size().toSize());
    QPainter painter(&m_bitmap);
    painter.save();
    painter.setClipRect(QRectF(0, 0, width(), height() * (2 - m_scale)));
    // Row y of the look lands at scale * (height - y), so its bottom row touches the top of the
    // reflection. With a height of 100, a scale of 0.5 and a skew of 0.2, the top row lands at y
    // 50, moved 20 to the left.
    painter.setTransform({1, 0, m_skewX, -m_scale, -m_skewX * look.height(), m_scale * look.height()});
    painter.drawImage(0, 0, look);
    // Drops the clip and the transform, so that the fade covers the whole bitmap.
    painter.restore();

    const auto veil = [](qreal opacity) { return QColor::fromRgbF(0, 0, 0, qBound(0.0, opacity, 1.0)); };
    QLinearGradient fade(0, 0, 0, height());
    fade.setStops(
        {{0, veil(m_fadeFrom)}, {m_fadeCenter, veil((m_fadeFrom - m_fadeTo) / 2)}, {1, veil(m_fadeTo)}});
    // DestinationIn multiplies the image's alpha by the veil's and ignores its black. The default
    // values give 0.3 at the top, 0.15 halfway and 0 at the bottom.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(m_bitmap.rect(), fade);
    update();
}

} // namespace mobileframework

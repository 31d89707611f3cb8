/*
 * Hosts one item and passes sizes both ways: measure() takes the content's implicit size plus
 * padding as the slot's own, and arrange() gives the content the slot's real size less padding.
 */
#include "mobileframework/container/Slot.h"

namespace mobileframework {

void Slot::setContent(QQuickItem* content)
{
    if (m_content == content)
        return;
    if (m_content) {
        // The old content is released, not deleted, so its later size changes must no longer reach
        // this slot.
        m_content->disconnect(this);
        m_content->setParentItem(nullptr);
    }
    m_content = content;
    if (content) {
        content->setParentItem(this);
        connect(content, &QQuickItem::implicitWidthChanged, this, &Slot::measure);
        connect(content, &QQuickItem::implicitHeightChanged, this, &Slot::measure);
    }
    measure();
    arrange();
    emit contentChanged();
}

void Slot::setPadding(int padding)
{
    // exchange() returns the old padding, so equality means that nothing changed.
    if (std::exchange(m_padding, padding) == padding)
        return;
    measure();
    arrange();
    emit paddingChanged();
}

void Slot::geometryChange(const QRectF& geometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(geometry, oldGeometry);
    arrange();
}

void Slot::measure()
{
    if (m_content)
        setImplicitSize(m_content->implicitWidth() + 2 * m_padding,
                        m_content->implicitHeight() + 2 * m_padding);
    else
        setImplicitSize(0, 0);
}

void Slot::arrange()
{
    if (!m_content)
        return;
    m_content->setPosition(QPointF(m_padding, m_padding));
    // Never negative: a width of 10 with a padding of 8 would give -6, and becomes 0.
    m_content->setSize((size() - QSizeF(2 * m_padding, 2 * m_padding)).expandedTo({0, 0}));
}

} // namespace mobileframework

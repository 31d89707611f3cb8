#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

namespace mobileframework {

/// A still mirror image of another item, which fades downwards. It is drawn when it is created, and again
/// only by drawReflection().
class Reflection : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget)
    /// The opacities at the top and at the bottom.
    Q_PROPERTY(qreal fadeFrom MEMBER m_fadeFrom)
    Q_PROPERTY(qreal fadeTo MEMBER m_fadeTo)
    /// Where, as a share of the height, the opacity is half their difference.
    Q_PROPERTY(qreal fadeCenter MEMBER m_fadeCenter)
    /// Pixels of x for each pixel of y.
    Q_PROPERTY(qreal skewX MEMBER m_skewX)
    /// The upright scale of the mirror image, in place of the item's own scale.
    Q_PROPERTY(qreal scale MEMBER m_scale)
public:
    explicit Reflection(QQuickItem* parent = nullptr);

    QQuickItem* target() const { return m_target; }
    void setTarget(QQuickItem* target) { m_target = target; }
    const QImage& bitmap() const { return m_bitmap; }

    /// Keeps the last image while there is no target or no room. A target that does not paint itself, as a
    /// Picture does, is mirrored with the next frame.
    Q_INVOKABLE void drawReflection();

    void paint(QPainter* painter) override;

protected:
    void componentComplete() override;

private:
    void mirror(const QImage& look);

    QPointer<QQuickItem> m_target;
    qreal m_fadeFrom = 0.3;
    qreal m_fadeTo = 0;
    qreal m_fadeCenter = 0.5;
    qreal m_skewX = 0;
    qreal m_scale = 1;
    QImage m_bitmap;
    QSharedPointer<QQuickItemGrabResult> m_grab;
};

} // namespace mobileframework

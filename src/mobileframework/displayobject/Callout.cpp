/*
 * Ties a popup to the control that it was opened for. open() records the control and listens to
 * it, then Dialog::present() places the card, which calls positionIn() here. Later moves of the
 * control only request a polish, and that leads to positionIn() again.
 */
#include "mobileframework/displayobject/Callout.h"

#include "mobileframework/os/ScreenSize.h"
#include "mobileframework/view/View.h"

namespace mobileframework {

void Callout::open(QQuickItem* owner, bool modal)
{
    if (owner && !qobject_cast<View*>(owner)) {
        m_owner = owner;
        // An item also turns invisible when one of its parents is hidden, so covering the owner's
        // screen closes the callout too.
        connect(owner, &QQuickItem::visibleChanged, this, [this] {
            if (m_owner && !m_owner->isVisible())
                close();
        });
        // x and y are relative to the parent, so a move of any ancestor shifts the owner in the
        // window without a signal from the owner itself.
        for (QQuickItem* item = owner; item; item = item->parentItem()) {
            for (auto moved : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged})
                connect(item, moved, this, &QQuickItem::polish);
        }
    }
    present(modal);
}

QPointF Callout::positionIn(const QRectF& room, const QSizeF& size)
{
    if (m_owner) {
        const qreal gap = ScreenSize::toSizeFromLowerDensity(10);
        const qreal corner = ScreenSize::toSizeFromLowerDensity(24);
        const QRectF target = m_owner->mapRectToScene(m_owner->boundingRect());
        const QPointF aim = target.center();
        // Centres the card on the owner, then pushes it back into the room. With a room from 8 to
        // 312, a card 200 wide and an owner centred at 300, x is 112. The arrow would stand at 300
        // but stays 24 clear of the card's corner, at 288.
        const qreal x = qMax(room.left(), qMin(aim.x() - size.width() / 2, room.right() - size.width()));
        const qreal y = qMax(room.top(), qMin(aim.y() - size.height() / 2, room.bottom() - size.height()));
        const qreal arrowX = qMax(x + corner, qMin(aim.x(), x + size.width() - corner));
        const qreal arrowY = qMax(y + corner, qMin(aim.y(), y + size.height() - corner));

        const std::pair<QPointF, QPointF> cardsAndArrows[] = {
            {{x, target.bottom() + gap}, {arrowX, target.bottom() + gap}},
            {{x, target.top() - gap - size.height()}, {arrowX, target.top() - gap}},
            {{target.right() + gap, y}, {target.right() + gap, arrowY}},
            {{target.left() - gap - size.width(), y}, {target.left() - gap, arrowY}},
        };
        // The order is the preference: below, above, right, left. The first card that fits the
        // room entirely wins.
        for (const auto& [card, arrow] : cardsAndArrows) {
            if (room.contains(QRectF(card, size))) {
                setArrow(arrow);
                return card;
            }
        }
    }
    setArrow({});
    return Dialog::positionIn(room, size);
}

} // namespace mobileframework

/*
 * Lays out the visible children in equal cells, as one row or one column, whenever the item is
 * polished. A new width, a new child, or a child's changed implicit size or visibility asks for
 * that.
 */
#include "mobileframework/container/ButtonRow.h"

#include "mobileframework/os/ScreenSize.h"

namespace mobileframework {

void ButtonRow::geometryChange(const QRectF& geometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(geometry, oldGeometry);
    // The height is left out, since the layout depends on the width alone.
    if (geometry.width() != oldGeometry.width())
        polish();
}

void ButtonRow::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemChildAddedChange)
        return;
    for (auto changed :
         {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged, &QQuickItem::visibleChanged})
        connect(value.item, changed, this, &QQuickItem::polish);
    polish();
}

void ButtonRow::updatePolish()
{
    QList<QQuickItem*> buttons = childItems();
    buttons.removeIf([](const QQuickItem* button) { return !button->isVisible(); });
    if (buttons.isEmpty())
        return;

    QSizeF cell(0, 0);
    for (const QQuickItem* button : buttons)
        cell = cell.expandedTo({button->implicitWidth(), button->implicitHeight()});
    const int gap = ScreenSize::toSizeFromLowerDensity(8);
    // Three buttons of 100 with a gap of 8 need 316. A width of 320 gives three columns of 101; a
    // width of 300 gives one column of 300.
    const qreal neededWidth = buttons.size() * (cell.width() + gap) - gap;
    const qsizetype columns = width() < neededWidth ? 1 : buttons.size();
    cell.setWidth(qFloor((width() + gap) / columns) - gap);

    for (qsizetype index = 0; index < buttons.size(); ++index) {
        const qsizetype row = index / columns;
        const qsizetype column = index % columns;
        buttons[index]->setSize(cell);
        buttons[index]->setPosition({column * (cell.width() + gap), row * (cell.height() + gap)});
    }
    // The implicit width stays that of the single row even when stacked, so a parent that follows
    // it makes room for the row.
    setImplicitSize(neededWidth, buttons.last()->y() + cell.height());
}

} // namespace mobileframework

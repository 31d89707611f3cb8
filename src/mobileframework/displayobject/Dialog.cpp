/*
 * Runs a popup from showing to deletion. present() wraps the dialog in a frame on the
 * application's overlay, places it and takes the focus; close() hides the frame, gives the focus
 * back and leaves the deletion to the event loop. In between, changes of size only request a
 * polish, whose updatePolish() calls place(), so several changes in a row cost one placement.
 */
#include "mobileframework/displayobject/Dialog.h"

#include "mobileframework/ApplicationWindow.h"
#include "mobileframework/ScreenReader.h"
#include "mobileframework/container/ViewNavigator.h"
#include "mobileframework/displayobject/PopUp.h"
#include "mobileframework/os/ScreenSize.h"

#include <QAccessible>

#include <QQuickWindow>

namespace mobileframework {

Dialog::Dialog(QQuickItem* parent)
    : Slot(parent)
{
    setFlag(ItemIsFocusScope);
    setPadding(ScreenSize::toSizeFromLowerDensity(16));
    ScreenReader::addNode(this);
}

void Dialog::close()
{
    // Clearing the flag at once makes a second call, even one from a handler of closed(), do
    // nothing.
    if (!std::exchange(m_open, false))
        return;
    const bool hadFocus = hasActiveFocus();
    m_frame->setVisible(false);
    // The frame owns the dialog, so both go together. Handlers of closed() still run before that
    // and can read the dialog.
    m_frame->deleteLater();
    QAccessibleEvent ended(this, QAccessible::DialogEnd);
    QAccessible::updateAccessibility(&ended);
    // Only a popup that holds the focus returns it; focus that has already moved elsewhere stays
    // there. The former item may have been deleted or hidden meanwhile, and is then passed over.
    if (hadFocus) {
        setFocus(false);
        if (m_formerFocus && m_formerFocus->isVisible())
            m_formerFocus->forceActiveFocus();
    }
    emit closed();
}

void Dialog::keepFocus()
{
    if (m_modal && !hasActiveFocus())
        forceActiveFocus();
}

void Dialog::componentComplete()
{
    Slot::componentComplete();
    // Content that was set explicitly is kept. A layout without items gives null here.
    if (!content())
        setContent(childItems().value(0));
}

void Dialog::present(bool modal)
{
    Q_ASSERT_X(!m_frame, "Dialog", "a popup is shown once");
    const ApplicationWindow* application = ApplicationWindow::current();
    QQuickItem* overlay = application->overlay();
    // Must be set before place(), which does nothing for a popup that is not open.
    m_open = true;
    m_modal = modal;
    // Read before the popup takes the focus, or close() would have nothing beneath to return it
    // to.
    m_formerFocus = application->window()->activeFocusItem();
    m_frame = Layouts::create("DialogFrame", overlay, {{"dialog", QVariant::fromValue(this)}});
    // The object parent decides who deletes the dialog, the item parent where it is drawn.
    // PopUp::all() also relies on the first to find it.
    setParent(m_frame);
    setParentItem(m_frame);
    // Layers that a screen reader can be told to hide, now that Qt Quick's types are there.
    ScreenReader::addNode(m_frame);
    ScreenReader::addNode(application->navigator());

    for (auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(overlay, resized, this, &QQuickItem::polish);
    for (auto remeasured : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged})
        connect(this, remeasured, this, &QQuickItem::polish);
    connect(this, &Dialog::preferredSizeChanged, this, &QQuickItem::polish);
    place();
    forceActiveFocus();
    // A screen reader moves into the popup, and reads nothing under it until it closes.
    QAccessibleEvent started(this, QAccessible::DialogStart);
    QAccessible::updateAccessibility(&started);
    emit opened();
}

QPointF Dialog::positionIn(const QRectF& room, const QSizeF& size)
{
    return room.center() - QPointF(size.width(), size.height()) / 2;
}

void Dialog::setArrow(QPointF arrow)
{
    if (std::exchange(m_arrow, arrow) != arrow)
        emit arrowChanged();
}

void Dialog::place()
{
    if (!m_open)
        return;
    // The card keeps this margin on all sides. In a window 320 wide, with a margin of 8, the room
    // is 304, and a preferred width of 400 is cut to that.
    const qreal margin = ScreenSize::toSizeFromLowerDensity(8);
    const QRectF room = m_frame->parentItem()->boundingRect().adjusted(margin, margin, -margin, -margin);
    // The width first: wrapped text knows its height only then.
    setWidth(qMin<qreal>(m_preferredWidth ? m_preferredWidth : qCeil(implicitWidth()), room.width()));
    setHeight(qMin<qreal>(m_preferredHeight ? m_preferredHeight : qCeil(implicitHeight()), room.height()));
    // Rounded to whole pixels, since centring can give halves.
    setPosition(positionIn(room, size()).toPoint());
}

} // namespace mobileframework

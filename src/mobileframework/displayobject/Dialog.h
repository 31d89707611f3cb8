#pragma once

#include "mobileframework/container/Slot.h"

namespace mobileframework {

/// The base of every popup: a card over the application, shown once by PopUp and deleted after it has closed.
/// The first item of its layout fills it within the padding and gives it its implicit size. It takes that
/// size unless the layout prefers another, but never outgrows the window.
class Dialog : public mobileframework::Slot {
    Q_OBJECT
    QML_ELEMENT
    /// In pixels, padding included; 0 for the size of the content.
    Q_PROPERTY(int preferredWidth MEMBER m_preferredWidth NOTIFY preferredSizeChanged)
    Q_PROPERTY(int preferredHeight MEMBER m_preferredHeight NOTIFY preferredSizeChanged)
    Q_PROPERTY(bool modal READ isModal NOTIFY opened)
    /// The point of the card's edge where its arrow stands, in the window's coordinates; null for no arrow.
    Q_PROPERTY(QPointF arrow MEMBER m_arrow NOTIFY arrowChanged)
public:
    explicit Dialog(QQuickItem* parent = nullptr);

    bool isOpen() const { return m_open; }
    bool isModal() const { return m_modal; }
    /// Does nothing unless the popup is open.
    Q_INVOKABLE void close();

    /// The device's back key. It closes the popup.
    virtual void onBackKeyPressed() { close(); }
    /// A press beside the popup. It does nothing.
    Q_INVOKABLE virtual void onPressedOutside() { }
    /// Takes the keyboard back, when modal, from whatever has taken it beneath.
    void keepFocus();

signals:
    void opened();
    /// The popup has left the screen.
    void closed();
    void preferredSizeChanged();
    void arrowChanged();

protected:
    void componentComplete() override;
    void updatePolish() override { place(); }

    void present(bool modal);
    /// Where a card of the size goes within the room: in the middle.
    virtual QPointF positionIn(const QRectF& room, const QSizeF& size);
    void setArrow(QPointF arrow);

private:
    friend class PopUp;
    void place();

    int m_preferredWidth = 0;
    int m_preferredHeight = 0;
    bool m_open = false;
    bool m_modal = true;
    QPointF m_arrow;
    QQuickItem* m_frame = nullptr;
    QPointer<QQuickItem> m_formerFocus;
};

} // namespace mobileframework

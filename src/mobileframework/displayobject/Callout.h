#pragma once

#include "mobileframework/displayobject/Dialog.h"

namespace mobileframework {

/// A popup whose arrow points at a control: below it, above it or beside it, and in the middle of the window
/// where there is no room. A press outside closes it, as does the control's leaving the screen.
///
///     auto* picker = Layouts::create<DatePicker>();
///     picker->open(field, true);
class Callout : public mobileframework::Dialog {
    Q_OBJECT
    QML_ELEMENT
public:
    using Dialog::Dialog;

    /// Unless it is modal, a press outside also reaches what lies beneath. An owner that is a whole screen,
    /// or none, gets a callout in the middle that stays when the screen is covered.
    void open(QQuickItem* owner, bool modal = false);
    QQuickItem* owner() const { return m_owner; }

    void onPressedOutside() override { close(); }

protected:
    QPointF positionIn(const QRectF& room, const QSizeF& size) override;

private:
    QPointer<QQuickItem> m_owner;
};

} // namespace mobileframework

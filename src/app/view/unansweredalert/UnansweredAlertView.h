#pragma once

#include "app/framework/MainView.h"

namespace app {

/// The care team's open questions, each with a switch. It closes when the back end has taken the answers.
class UnansweredAlertView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    /// Whether the first button has held the answers back, for the second one to send.
    Q_PROPERTY(bool firstConfirmationDone MEMBER m_firstConfirmationDone NOTIFY firstConfirmationDoneChanged)
public:
    explicit UnansweredAlertView(QQuickItem* parent = nullptr);

    /// The first button.
    Q_INVOKABLE void send();
    /// The second button.
    Q_INVOKABLE void confirm() const;

signals:
    void firstConfirmationDoneChanged();

private:
    void setFirstConfirmationDone(bool done);

    bool m_firstConfirmationDone = false;
};

} // namespace app

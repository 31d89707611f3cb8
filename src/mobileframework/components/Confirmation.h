#pragma once

#include "mobileframework/displayobject/Callout.h"
#include "mobileframework/events/ConfirmationEvent.h"

#include <functional>

namespace mobileframework {

/// A question with the buttons "ok" and "cancel", in a callout that is not modal.
class Confirmation : public mobileframework::Callout {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
public:
    using Handler = std::function<void(const ConfirmationEvent&)>;
    using Callout::Callout;

    /// The handler runs once the callout has gone, provided that the context still lives: after OK, and after
    /// Cancel when asked for. Closed in any other way, the question has no answer.
    static Confirmation* show(const QString& text, QQuickItem* owner, const QObject* context,
                              const Handler& handler, bool alsoOnCancel = false);

    Q_INVOKABLE void answer(bool confirmed);

signals:
    void confirmationSet(const mobileframework::ConfirmationEvent& event);
    void confirmationCancel(const mobileframework::ConfirmationEvent& event);
    void textChanged();

private:
    QString m_text;
};

} // namespace mobileframework

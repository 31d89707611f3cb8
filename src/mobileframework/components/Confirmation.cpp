/*
 * Asks a question in a callout and passes the answer to a handler, connected before the callout
 * opens.
 */
#include "mobileframework/components/Confirmation.h"

#include "mobileframework/Layouts.h"

namespace mobileframework {

Confirmation* Confirmation::show(const QString& text, QQuickItem* owner, const QObject* context,
                                 const Handler& handler, bool alsoOnCancel)
{
    auto* confirmation = Layouts::create<Confirmation>(nullptr, {{"text", text}});
    // The context is the receiver, so its destruction ends the connection.
    connect(confirmation, &Confirmation::confirmationSet, context, handler);
    if (alsoOnCancel)
        connect(confirmation, &Confirmation::confirmationCancel, context, handler);
    confirmation->open(owner);
    return confirmation;
}

void Confirmation::answer(bool confirmed)
{
    // Only the first answer counts: closing comes before the signal, and a second tap finds the
    // callout closed.
    if (!isOpen())
        return;
    close();
    if (confirmed)
        emit confirmationSet({ConfirmationEvent::CONFIRMATION_SET});
    else
        emit confirmationCancel({ConfirmationEvent::CONFIRMATION_CANCEL});
}

} // namespace mobileframework

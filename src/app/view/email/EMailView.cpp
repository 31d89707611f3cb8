/*
 * Fills the mail form when the screen is activated, and on sending stores its texts and hands them
 * to a mailer that outlives the screen.
 */
#include "app/view/email/EMailView.h"

#include "app/framework/Errors.h"
#include "app/model/User.h"
#include "app/view/email/SendGlucoseManager.h"
#include "framework/utils/Strings.h"
#include "platform/Device.h"
#include "sqlite/parameters/Parameter.h"

using framework::Strings;
using sqlite::Parameter;

namespace app {
namespace {

constexpr char TO_KEY[] = "emailview.to";
constexpr char SUBJECT_KEY[] = "emailview.subject";
constexpr char BODY_KEY[] = "emailview.body";

} // namespace

void EMailView::viewActivate()
{
    MainView::viewActivate();
    const auto user = User::current();
    m_to = user->doctoremail();
    m_subject = qtTrId("emailview.subject.sample");
    if (!Strings::isEmpty(user->name()))
        m_subject += " - " + user->name();
    m_body = qtTrId("emailview.body.sample") + "\r\n" + SendGlucoseManager::GLUCOSE_HTML_TABLE;

    showingErrors([this] {
        // The doctor's address in the user's record goes before the stored one, whereas a stored
        // subject or body replaces the sample. If reading fails, texts not yet read keep the
        // values set above.
        if (Strings::isEmpty(m_to))
            m_to = Parameter::getValue(TO_KEY, "");
        m_subject = Parameter::getValue(SUBJECT_KEY, m_subject);
        m_body = Parameter::getValue(BODY_KEY, m_body);
    });
    emit textsChanged();
}

void EMailView::send()
{
    if (m_sending)
        return;
    // An emptied field may give a null text, which the store would write as "null".
    showingErrors([this] {
        Parameter::setValue(TO_KEY, Strings::getStringWithoutNull(m_to));
        Parameter::setValue(SUBJECT_KEY, Strings::getStringWithoutNull(m_subject));
        Parameter::setValue(BODY_KEY, Strings::getStringWithoutNull(m_body));
    });

    // Not a child of the screen, so it can finish after the screen has gone. It deletes itself,
    // and the second connection ends with the screen.
    auto* mail = new SendGlucoseManager(platform::Device::runScope());
    connect(mail, &EMailManager::finished, mail, &QObject::deleteLater);
    connect(mail, &EMailManager::finished, this, [this] { setSending(false); });
    // Set before the call, as a finished() emitted within it would otherwise be overwritten and
    // leave the screen sending.
    setSending(true);
    mail->sendGlucose(m_to, m_subject, m_body);
}

// With "a\r\nb" stored, "a\nb" is ignored and "a\nc" is taken. The comparison uses a copy, because
// replace() changes the text it is called on.
void EMailView::setBody(const QString& body)
{
    // The text area hands back what it was given with line ends of its own, which is no edit.
    if (body == QString(m_body).replace("\r\n", "\n"))
        return;
    m_body = body;
    emit textsChanged();
}

void EMailView::setSending(bool sending)
{
    m_sending = sending;
    emit sendingChanged();
}

} // namespace app

/*
 * Opens error popups and turns the text of one into a mail when the user reports it. The sender,
 * the addresses and the application's name are shared by all popups through one settings object,
 * so they can be set before any popup exists.
 */
#include "mobileframework/view/ErrorView.h"

#include "framework/utils/HTML.h"
#include "mobileframework/displayobject/PopUp.h"
#include "mobileframework/locale/LocaleManager.h"
#include "mobileframework/os/DetectSystem.h"
#include "platform/Device.h"

namespace mobileframework {
namespace {

// A QObject, because singleInstance() makes it as a child of the device's run scope; the settings
// therefore go when the run ends, and the next run starts with null ones.
struct ReportSettings : QObject {
    using QObject::QObject;

    std::shared_ptr<IErrorMail> errorMail;
    QString applicationName;
    QString reportTo;
    QString reportFrom;
};

ReportSettings& settings()
{
    return *platform::singleInstance<ReportSettings>();
}

} // namespace

void ErrorView::show(const QString& text)
{
    PopUp::create<ErrorView>({{"text", text}});
}

void ErrorView::showKey(const QString& key)
{
    show(LocaleManager::getExternalText(key));
}

void ErrorView::setErrorMail(std::shared_ptr<IErrorMail> errorMail)
{
    settings().errorMail = std::move(errorMail);
}

void ErrorView::setApplicationName(const QString& name)
{
    settings().applicationName = name;
}

void ErrorView::setReportTo(const QString& address)
{
    settings().reportTo = address;
}

void ErrorView::setReportFrom(const QString& address)
{
    settings().reportFrom = address;
}

QString ErrorView::reportFrom()
{
    return settings().reportFrom;
}

bool ErrorView::canReport()
{
    return settings().errorMail != nullptr;
}

void ErrorView::sendMail()
{
    const ReportSettings& report = settings();
    QString body;
    // Only a null address drops the line; one that is empty but not null still gives "Contact
    // from: ". The body is markup, so the address is escaped.
    if (!report.reportFrom.isNull())
        body = "Contact from: " + report.reportFrom.toHtmlEscaped() + "<br><br>";
    // A database's error text may run over several lines, which markup would join into one.
    body += "Error message: " + framework::HTML::fromText(m_text);
    const QString subject =
        "Reported error in " + report.applicationName + " Mobile for " + DetectSystem::getOSType();

    // Subject and body are complete by now, so nothing after the closing reads the popup's own
    // text.
    close();
    // Without a sender the call merely closes the popup.
    if (report.errorMail)
        report.errorMail->send("", report.reportTo, subject, body);
}

} // namespace mobileframework

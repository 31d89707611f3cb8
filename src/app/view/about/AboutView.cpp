/*
 * Builds the two lists of links from the addresses in the build settings and hands a chosen target
 * to the device. Each entry carries an address twice: the text is for reading, the target is what
 * open() expects.
 */
#include "app/view/about/AboutView.h"

#include "platform/BuildSettings.h"
#include "platform/Device.h"

using namespace platform::BuildSettings;

namespace app {
namespace {

QVariantMap link(const QString& name, const QString& picture, const QString& text, const QString& target)
{
    return {{"name", name}, {"picture", picture}, {"text", text}, {"target", target}};
}

// Only the text loses its scheme, and an address without one passes whole. The zero-width space
// after each slash would spoil the address, so the target gets it unchanged.
QVariantMap webLink(const QString& name, const QString& address, const QString& picture = "about/web")
{
    // A narrow screen breaks an address after a slash, never within a word.
    return link(name, picture, address.section("://", -1).replace('/', QStringLiteral("/\u200B")), address);
}

QVariantMap mailLink(const QString& name, const QString& address)
{
    return link(name, "about/mail", address, "mailto:" + address);
}

} // namespace

AboutView::AboutView(QQuickItem* parent)
    : MainView(parent)
{
    setDestructionPolicy(DestructionPolicy::Auto);
}

void AboutView::open(const QString& target)
{
    platform::Device::current().openUrl(QUrl(target));
}

QVariantList AboutView::serviceLinks()
{
    return {webLink("serviceWeb", SERVICE_WEB), mailLink("serviceMail", SERVICE_MAIL),
            webLink("serviceSocial", SERVICE_SOCIAL, "about/social")};
}

QVariantList AboutView::makerLinks()
{
    return {webLink("makerWeb", MAKER_WEB), mailLink("makerMail", MAKER_MAIL)};
}

} // namespace app

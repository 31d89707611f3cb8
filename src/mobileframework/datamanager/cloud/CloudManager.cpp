/*
 * Reports to the user how saves ended. save() passes the request to the base class, whose answer
 * arrives in one of the two result handlers; these let the base class work first, then turn the
 * answer into a text key and show it as a Message. The notice that stops saves is shared by all
 * managers, while the switch for result messages belongs to each one.
 */
#include "mobileframework/datamanager/cloud/CloudManager.h"

#include "mobileframework/locale/LocaleManager.h"
#include "mobileframework/view/Message.h"
#include "platform/Device.h"

namespace mobileframework {
namespace {

struct ServiceNotice : QObject {
    using QObject::QObject;

    QString unavailableMessage;
};

const char* keyOf(const QVariant& answer)
{
    // The back end may send a number as a text.
    bool isNumber = false;
    const qlonglong number = answer.toLongLong(&isNumber);
    if (number == CloudManager::SAVE_FAILED_CANNOT_BE_NULL)
        return "cloudmanager.cannotbenull";
    if (number == CloudManager::SAVE_FAILED_DUPLICATE_ENTRY)
        return "cloudmanager.duplicateentry";
    if (number == CloudManager::SAVE_FAILED_FOREIGN_KEY_VIOLATION)
        return "cloudmanager.foreignkeyviolation";
    // A number means saved unless it is 0; other answers mean saved unless they are null or an
    // empty text. So "5" is a success, "0" an error, and "abc", which is no number, a success.
    const bool saved = isNumber ? number != 0 : !answer.isNull() && answer != QVariant(QString());
    return saved ? "cloudmanager.savedsuccessfully" : "cloudmanager.savederror";
}

void showSaveResult(const QVariant& answer)
{
    Message::show(LocaleManager::getText(keyOf(answer)));
}

} // namespace

void CloudManager::setServiceUnavailableMessage(const QString& text)
{
    platform::singleInstance<ServiceNotice>()->unavailableMessage = text;
}

amf::Token CloudManager::save(bool)
{
    const QString unavailable = platform::singleInstance<ServiceNotice>()->unavailableMessage;
    if (unavailable.isEmpty())
        return framework::CloudManager::save(false);
    Message::show(unavailable);
    return {};
}

bool CloudManager::deleteEntity(const framework::EntityPtr& entity)
{
    // The mark comes first, so that the save finds it. The entity must not be null.
    entity->markAsDeleted();
    framework::CloudManager::save(false);
    return true;
}

void CloudManager::onSaveEntityResult(const framework::ResultEvent& event)
{
    framework::CloudManager::onSaveEntityResult(event);
    if (m_showSaveMessage)
        showSaveResult(event.result);
}

void CloudManager::onSaveEntitiesResult(const framework::ResultEvent& event)
{
    framework::CloudManager::onSaveEntitiesResult(event);
    if (m_showSaveMessage)
        showSaveResult(event.result);
}

} // namespace mobileframework

#include "app/view/alert/AlertManager.h"

#include "app/Halvena.h"
#include "app/framework/Errors.h"
#include "app/model/Alert.h"
#include "framework/security/SessionManager.h"
#include "framework/utils/Dates.h"
#include "framework/utils/Strings.h"
#include "mobileframework/components/Confirmation.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/NotificationManager.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/parameters/Parameter.h"

#include <QCryptographicHash>
#include <QDataStream>

using namespace framework;
using mobileframework::Confirmation;
using mobileframework::ConfirmationEvent;
using platform::Clock;
using platform::Device;
using platform::Notification;
using sqlite::Parameter;
using sqlite::SQLiteManager;

namespace app {
namespace {

constexpr int NOTIFY_NOW_SECONDS = 5;

platform::NotificationManager* notifications()
{
    return Device::current().notificationManager();
}

QString codeOf(int id, bool isQuestion)
{
    return (isQuestion ? AlertManager::NOTIFICATION_CODE_RESPONSE : AlertManager::NOTIFICATION_CODE_INFO)
           + QString::number(id);
}

Notification::Icon iconOf(int iconType)
{
    using enum Notification::Icon;
    return QList{Alert, Document, Error, Flag, Information}.value(iconType - 1, Message);
}

bool isWithdrawn(const Row& row)
{
    bool isNumber = false;
    return row["addalert"].toInt(&isNumber) == 0 && isNumber;
}

/// None for an alert that is over, and for one whose day or time cannot be read.
std::optional<Notification> notificationOf(const Row& row)
{
    const QDate day = Dates::toDate(row["date"]);
    const QTime time = Dates::toTime(row["time"]);
    const int hours = qMax(0, row["frequence"].toInt());
    if (!day.isValid() || !time.isValid() || (hours == 0 && day < Clock::today()))
        return std::nullopt;
    return Notification{
        .title = row["title"].toString(),
        .body = row["message"].toString(),
        .icon = iconOf(row["iconType"].toInt()),
        .badgeNumber = qMax(0, row["notificationnumber"].toInt()),
        .playSound = true,
        .vibrate = row["vibrate"].toBool(),
        .repeatUntilAcknowledged = row["vibratecontinuously"].toBool(),
        .hasAction = !Strings::isEmpty(row["question"].toString()),
        .actionLabel = qtTrId("alertmanager.actionlabel"),
        .actionData = row["id"].toInt(),
        .fireDate = Dates::toMoment(day, QTime(time.hour(), time.minute())),
        .repeatInterval = Notification::RepeatInterval::Hour,
        .repeatMultiple = hours,
    };
}

/// What was last scheduled under a code, kept beside the device's schedule, which cannot be read back.
QString scheduleKey(const QString& code)
{
    return "alertmanager.scheduled." + code;
}

QString fingerprintOf(const Notification& notification)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << notification.title << notification.body << int(notification.icon) << notification.badgeNumber
           << notification.playSound << notification.vibrate << notification.repeatUntilAcknowledged
           << notification.cancelOnSelect << notification.hasAction << notification.actionLabel
           << notification.actionData << notification.fireDate.toString(Qt::ISODate)
           << int(notification.repeatInterval) << notification.repeatMultiple;
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

/// Takes both notifications of the alert off the schedule. May throw SQLError.
void cancelAlert(int id)
{
    for (const bool isQuestion : {false, true}) {
        notifications()->cancel(codeOf(id, isQuestion));
        Parameter::removeField(scheduleKey(codeOf(id, isQuestion)));
    }
}

/// Schedules or cancels the row's notification. One that is scheduled as it stands is left alone: its turns
/// that were asked are not asked again, and one that fell due while the application was closed is still
/// asked. May throw SQLError.
void updateSchedule(const Row& row)
{
    const int id = row["id"].toInt();
    const auto notification = isWithdrawn(row) ? std::nullopt : notificationOf(row);
    if (notification) {
        const QString code = codeOf(id, notification->hasAction);
        const QString fingerprint = fingerprintOf(*notification);
        if (Parameter::getValue(scheduleKey(code)) == fingerprint)
            return;
        // The care team may have given the alert a question since the last download, or taken it away.
        cancelAlert(id);
        notifications()->schedule(code, *notification);
        Parameter::setValue(scheduleKey(code), fingerprint);
        return;
    }
    // It may also have moved it into the past, where what was scheduled before must not fire.
    cancelAlert(id);
}

void onNotificationAction(const QString& code, const QVariant& actionData,
                          const AlertManager::Answered& onAnswered)
{
    if (!Strings::contains(code, AlertManager::NOTIFICATION_CODE_RESPONSE))
        return;
    const int id = actionData.toInt();
    const auto onAnswer = [id, onAnswered](const ConfirmationEvent& event) {
        if (onAnswered)
            onAnswered(id, event.confirmed());
    };
    Confirmation::show(AlertManager::questionOf(id), Halvena::instance(), Halvena::instance(), onAnswer,
                       true);
}

} // namespace

void AlertManager::init(const Answered& onAnswered)
{
    if (notifications())
        connect(notifications(), &platform::NotificationManager::notificationAction, Halvena::instance(),
                [onAnswered](const QString& code, const QVariant& actionData) {
                    onNotificationAction(code, actionData, onAnswered);
                });
}

void AlertManager::notifyNow(const QString& key)
{
    if (!notifications())
        return;
    notifications()->schedule(NOTIFICATION_CODE_NOW, {.body = qtTrId(key.toUtf8()),
                                                      .icon = Notification::Icon::Information,
                                                      .playSound = true,
                                                      .vibrate = true,
                                                      .fireDate = Clock::now().addSecs(NOTIFY_NOW_SECONDS)});
}

std::shared_ptr<Alert> AlertManager::getAlertById(int id)
{
    return SQLiteManager::getSingleEntity<Alert>(
        QString("select rowid, * from main.Alert where id = %1 order by rowid desc limit 1").arg(id));
}

QString AlertManager::questionOf(int id)
{
    QString question;
    showingErrors([&] { question = getAlertById(id)->question(); });
    return Strings::isEmpty(question) ? qtTrId("alertmanager.unknownquestion").arg(id) : question;
}

std::function<void()> AlertManager::cancelAll()
{
    if (!notifications())
        return [] {};
    QList<int> ids;
    for (const auto& row : SQLiteManager::executeSQLStatement("select distinct id from main.Alert"))
        ids.append(row.value("id").toInt());
    return [ids] {
        for (const int id : ids)
            cancelAlert(id);
    };
}

QString AlertManager::query()
{
    return notifications() ? QString("* from alert where userid = %1").arg(SessionManager::userId())
                           : QString();
}

QStringList AlertManager::queries() const
{
    return notifications() ? QStringList{query()} : QStringList();
}

QString AlertManager::store(int, const Rows& rows)
{
    // The alerts that the care team has deleted, which the answer no longer holds, go with their rows.
    QSet<int> downloaded;
    QStringList withdrawn;
    for (const Row& row : rows) {
        downloaded.insert(row["id"].toInt());
        if (isWithdrawn(row))
            withdrawn.append(QString::number(row["id"].toInt()));
    }
    for (const auto& stored : SQLiteManager::executeSQLStatement("select distinct id from main.Alert")) {
        if (const int id = stored.value("id").toInt(); !downloaded.contains(id))
            cancelAlert(id);
    }
    // A withdrawn alert keeps its row: its notification may have been shown, and may still be answered.
    SQLiteManager::executeSQLStatement("delete from main.Alert where id not in (" + withdrawn.join(',')
                                       + ")");

    Entities alerts;
    Entity::enableBatchLoadingMode();
    for (const Row& row : rows) {
        updateSchedule(row);
        // An alert that is over, or that cannot be scheduled, may still await its answer on the list, which
        // shows its question.
        if (isWithdrawn(row))
            continue;
        alerts.append(Alert::staticType().create(row));
        alerts.last()->markAsAdded();
    }
    Entity::disableBatchLoadingMode();
    return SQLiteManager::saveEntities(alerts);
}

} // namespace app

#pragma once

#include "app/framework/SyncManager.h"

#include <functional>

namespace app {

class Alert;

/// Turns the care team's alerts into local notifications, and sends the patient's answer to one that asks a
/// question. On a device without notifications it downloads and schedules nothing.
class AlertManager : public SyncManager {
    Q_OBJECT
public:
    static constexpr char NOTIFICATION_CODE_NOW[] = "HALVENA_NOTIFICATION_CODE_NOW_";
    /// These two are followed by the alert's id.
    static constexpr char NOTIFICATION_CODE_INFO[] = "HALVENA_NOTIFICATION_CODE_INFO_";
    static constexpr char NOTIFICATION_CODE_RESPONSE[] = "HALVENA_NOTIFICATION_CODE_RESPONSE_";

    /// Hears the patient's answer to a question, true for yes.
    using Answered = std::function<void(int alertId, bool response)>;

    /// From now on a tap on a question's notification asks the question, and hands the answer on. Once for
    /// each run.
    static void init(const Answered& onAnswered);
    /// Shows the key's text as a notification, a few seconds from now.
    static void notifyNow(const QString& key);

    /// The alert as it was last downloaded, or a new one marked added. May throw SQLError.
    static std::shared_ptr<Alert> getAlertById(int id);
    /// The alert's question; where the device lacks it, a line that names the alert by its number.
    static QString questionOf(int id);
    /// Reads the notifications of every stored alert now, and gives what cancels them: their rows are about
    /// to go, and the notifications must stay should that not hold. May throw SQLError.
    static std::function<void()> cancelAll();
    /// The download's query, none on a device without notifications.
    static QString query();

protected:
    QStringList queries() const override;
    QString store(int query, const framework::Rows& rows) override;
};

} // namespace app

#pragma once

#include "app/view/email/EMailManager.h"

namespace app {

/// Mails the whole diary.
class SendGlucoseManager : public EMailManager {
    Q_OBJECT
public:
    /// Stands in a body for the table of the readings.
    static constexpr char GLUCOSE_HTML_TABLE[] = "#glucose_table#";

    using EMailManager::EMailManager;

    /// Reads all readings, and mails the plain text as HTML with their table at each placeholder. When they
    /// cannot be read, the error is shown and nothing is sent.
    void sendGlucose(const QString& to, const QString& subject, const QString& body);
};

} // namespace app

#pragma once

#include "sqlite/AsyncSQLiteManager.h"

namespace app {

/// Turns the readings into a CSV file, and into the HTML page of the mail to the doctor.
class ExportManager : public QObject {
    Q_OBJECT
public:
    /// Lets the wait popup be drawn before the work starts.
    static constexpr std::chrono::milliseconds DELAY{500};

    explicit ExportManager(QObject* parent);

    /// There is one for the run: an export outlives the screen that asked for it.
    static ExportManager* instance();

    /// Writes all readings to Documents::exportFile() in Windows-1252, behind the wait popup, and shows the
    /// outcome. A failure leaves the earlier file whole.
    void downloadCSV();

    static QString getCSVContent(const framework::EntityList& readings);
    /// A whole page, with one cell for each field, under a title across the table.
    static QString getHTMLContent(const framework::EntityList& readings);

private:
    sqlite::AsyncSQLiteManager m_reader;
};

} // namespace app

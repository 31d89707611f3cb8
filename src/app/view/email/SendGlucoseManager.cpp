#include "app/view/email/SendGlucoseManager.h"

#include "app/model/Glucose.h"
#include "app/view/databasemaintenance/ExportManager.h"
#include "framework/utils/HTML.h"
#include "mobileframework/view/ErrorView.h"

using framework::HTML;
using sqlite::AsyncSQLiteManager;
using sqlite::EntitiesEvent;

namespace app {

void SendGlucoseManager::sendGlucose(const QString& to, const QString& subject, const QString& body)
{
    auto* reader = new AsyncSQLiteManager(this);
    connect(reader, &AsyncSQLiteManager::entitiesCompleted, this, [=, this](const EntitiesEvent& event) {
        reader->deleteLater();
        // The patient writes plain text. Taken for markup, a "<" would hide from the doctor what follows it,
        // and the lines would run into one.
        const QString content =
            HTML::fromText(body).replace(GLUCOSE_HTML_TABLE, ExportManager::getHTMLContent(*event.entities));
        send("", to, subject, HTML::TOP_FILE + content + HTML::BOTTOM_FILE);
    });
    connect(reader, &AsyncSQLiteManager::entitiesError, this, [=, this](const EntitiesEvent& event) {
        reader->deleteLater();
        mobileframework::ErrorView::show(event.error);
        emit finished();
    });
    reader->getAllEntities(Glucose::staticType());
}

} // namespace app

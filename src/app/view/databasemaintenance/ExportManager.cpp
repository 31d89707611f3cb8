#include "app/view/databasemaintenance/ExportManager.h"

#include "app/model/Glucose.h"
#include "app/view/databasemaintenance/Documents.h"
#include "app/view/glucose/CSV.h"
#include "framework/utils/CSV.h"
#include "framework/utils/HTML.h"
#include "framework/utils/Windows1252.h"
#include "mobileframework/view/ErrorView.h"
#include "mobileframework/view/Message.h"
#include "mobileframework/view/WaitView.h"
#include "platform/Device.h"

#include <QSaveFile>
#include <QTimer>

using framework::HTML;
using mobileframework::WaitView;
using sqlite::AsyncSQLiteManager;
using sqlite::EntitiesEvent;

namespace app {
namespace {

/// On a full disk a write takes what fits and says how much that was. Unbuffered, that is all of it, so
/// a file that would be cut short is never committed.
bool writeFile(const QString& content)
{
    QSaveFile file(Documents::exportFile());
    Documents::makeFolderOf(file.fileName());
    const QByteArray bytes = framework::Windows1252::encode(content);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()
           && file.commit();
}

} // namespace

ExportManager::ExportManager(QObject* parent)
    : QObject(parent)
{
    connect(&m_reader, &AsyncSQLiteManager::entitiesCompleted, this, [](const EntitiesEvent& event) {
        const bool isWritten = writeFile(getCSVContent(*event.entities));
        WaitView::close();
        mobileframework::Message::showKey(isWritten ? "exportmanager.writefile.successful"
                                                    : "exportmanager.writefile.fault",
                                          "exportmanager.writefile.title");
    });
    connect(&m_reader, &AsyncSQLiteManager::entitiesError, this, [](const EntitiesEvent& event) {
        WaitView::close();
        mobileframework::ErrorView::show(event.error);
    });
}

ExportManager* ExportManager::instance()
{
    return platform::singleInstance<ExportManager>();
}

void ExportManager::downloadCSV()
{
    WaitView::show();
    QTimer::singleShot(DELAY, this, [this] { m_reader.getAllEntities(Glucose::staticType()); });
}

QString ExportManager::getCSVContent(const framework::EntityList& readings)
{
    return qtTrId("exportmanager.glucose") + framework::CSV::BLANK_LINE + CSV::getCSV(readings);
}

QString ExportManager::getHTMLContent(const framework::EntityList& readings)
{
    const QList<QStringList> records = CSV::getRecords(readings);
    // A span of 0 reaches across the table only in old readers: the others give the title the first column.
    const int columns = static_cast<int>(records.first().size());
    return HTML::TOP_FILE + HTML::getStartTable(qtTrId("exportmanager.glucose").toHtmlEscaped(), columns)
           + framework::CSV::toHTMLTable(records) + HTML::getEndTable() + HTML::BOTTOM_FILE;
}

} // namespace app

/*
 * Works out where the export, the backup and the meter database lie under the device's documents
 * folder; asking for a path creates nothing.
 */
#include "app/view/databasemaintenance/Documents.h"

#include "app/model/Const.h"
#include "mobileframework/os/DetectSystem.h"
#include "platform/Device.h"
#include "sqlite/Connection.h"

using platform::Device;

namespace app {
namespace {

QString ownFolder()
{
    return Device::current().documentsFolder().filePath("Pelmora");
}

QString databaseFile(const QString& name)
{
    // On iOS databases lie directly in the documents folder, elsewhere in the subfolder, which the
    // CSV file uses on every platform.
    return sqlite::Connection::fileOf(name, mobileframework::DetectSystem::isIOS()
                                                ? Device::current().documentsFolder().path()
                                                : ownFolder());
}

} // namespace

QString Documents::exportFile()
{
    return ownFolder() + "/Pelmora.csv";
}

QString Documents::backupFile()
{
    // The local database has the same name, so the folder alone keeps the two apart.
    return databaseFile(Const::DATABASE);
}

QString Documents::meterFile()
{
    return databaseFile("Bayer");
}

void Documents::makeFolderOf(const QString& file)
{
    QDir().mkpath(QFileInfo(file).path());
}

} // namespace app

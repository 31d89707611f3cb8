/*
 * Loads the food rows off the main thread. The main side's constructor shares the storage path,
 * the worker's constructor reads the table with it, and the results go back as shared values
 * before the message that announces them.
 */
#include "app/view/workers/DataLoaderWorker.h"

#include "app/model/Const.h"
#include "platform/Device.h"
#include "sqlite/Connection.h"

using sqlite::Connection;

namespace app {
namespace {

constexpr char FILEPATH[] = "filepath";

} // namespace

DataLoaderWorker::DataLoaderWorker(Program program)
    : Thread(std::move(program))
{
    addData(FILEPATH, platform::Device::current().storageFolder().absolutePath());
}

DataLoaderWorker::DataLoaderWorker()
{
    const QString error = sqlite::errorOf([this] {
        Connection connection(Connection::fileOf(Const::DATABASE, getDataFromMain(FILEPATH).toString()),
                              Connection::Mode::ReadOnly);
        // rowid is named because SQLite's * leaves out the implicit one.
        addDataToMain(FOOD, QVariant::fromValue(connection.execute(QString("select rowid, * from ") + FOOD)));
    });
    // Set on success too, then with the error text that errorOf() returned. It must precede the
    // message, whose receiver reads it.
    addDataToMain(FAILURE, error);
    sendToMain("dataReady");
}

} // namespace app

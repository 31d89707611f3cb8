/*
 * Holds the one current food loader, which is null before the first start.
 */
#include "app/view/workers/Workers.h"

#include "platform/Device.h"

namespace app {

DataLoaderWorker* Workers::startDataLoaderWorker()
{
    auto& loader = platform::singleInstance<Workers>()->m_dataLoaderWorker;
    // The new loader is made before the old one is destroyed. Workers keeps ownership, so a
    // pointer returned earlier dangles from here on.
    loader = std::make_unique<DataLoaderWorker>([] { return std::make_unique<DataLoaderWorker>(); });
    return loader.get();
}

DataLoaderWorker* Workers::dataLoaderWorker()
{
    return platform::singleInstance<Workers>()->m_dataLoaderWorker.get();
}

} // namespace app

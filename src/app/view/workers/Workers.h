#pragma once

#include "app/view/workers/DataLoaderWorker.h"

namespace app {

/// The run's background workers.
class Workers : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Starts a food loader. The one before it is ended, and its report is never heard.
    static DataLoaderWorker* startDataLoaderWorker();
    /// The last one started, or none.
    static DataLoaderWorker* dataLoaderWorker();

private:
    std::unique_ptr<DataLoaderWorker> m_dataLoaderWorker;
};

} // namespace app

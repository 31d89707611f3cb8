#pragma once

#include "framework/thread/Thread.h"

namespace app {

/// Reads the food table in the background, on a connection of its own, and then sends "dataReady" once.
class DataLoaderWorker : public framework::Thread {
    Q_OBJECT
public:
    /// The table, and the shared value that holds its rows as framework::Rows.
    static constexpr char FOOD[] = "food";
    /// The shared value that holds the error text in place of the rows.
    static constexpr char FAILURE[] = "failure";

    /// The main side.
    explicit DataLoaderWorker(Program program);
    /// The worker's side, which does its work as it is made.
    DataLoaderWorker();
};

} // namespace app

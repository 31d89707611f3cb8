#pragma once

#include "framework/datamanager/model/EntityType.h"

namespace sqlite {

/// The answer to an asynchronous raw statement.
struct StatementEvent {
    framework::Rows data;
    QString error;
    /// Whether the reader has started another raw statement since.
    bool isSuperseded = false;
};

} // namespace sqlite

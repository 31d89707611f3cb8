#pragma once

#include "framework/datamanager/model/EntityList.h"

namespace sqlite {

/// The answer to an asynchronous read of records.
struct EntitiesEvent {
    /// Never null; empty after an error.
    framework::EntityListPtr entities;
    QString error;
    /// Whether the reader has started another such read since.
    bool isSuperseded = false;
};

} // namespace sqlite

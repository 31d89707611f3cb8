#pragma once

#include "framework/datamanager/model/EntityList.h"

namespace app {

/// The readings as they are exported: a record of seven captions, the glucose's with the patient's unit, then
/// one for each reading, in list order.
class CSV {
public:
    static QList<QStringList> getRecords(const framework::EntityList& readings);
    /// The records as semicolon-separated lines.
    static QString getCSV(const framework::EntityList& readings);
};

} // namespace app

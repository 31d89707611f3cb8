#pragma once

#include <QObject>

namespace app {

/// The login, as far as its synchronisers know it.
class SyncListener : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void onSyncReady() = 0;
};

/// A download of the care team's data at login.
class ISyncronizerManager {
public:
    virtual ~ISyncronizerManager() = default;

    /// Refreshes the local data. With a login, it then writes the date into the user's marker of that name,
    /// if one is named and all went well, and reports to the login exactly once, whatever happened.
    virtual void sync(SyncListener* loginManager, const QString& dateField = {},
                      const QString& dateValue = {}) = 0;
};

} // namespace app

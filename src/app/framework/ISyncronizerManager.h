#pragma once

#include <QObject>

#include <memory>

namespace app {

class User;

/// The login, as far as its synchronisers know it.
class SyncListener : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void onSyncReady() = 0;
    /// The record that holds the date markers of the login, and that a download stores with its marker. It
    /// need not be the session user: the settings that doses are worked out from change only at the end.
    virtual std::shared_ptr<User> markedUser() const = 0;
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

#pragma once

#include "app/framework/ISyncronizerManager.h"
#include "app/model/User.h"

namespace app {

/// Runs a synchroniser only when the back end has something newer than the device.
class Syncronizer {
public:
    /// Runs a new T when isDue(), and else reports to the login at once.
    template <std::derived_from<ISyncronizerManager> T>
    static void syncronize(SyncListener* loginManager, const QString& dateField, const QString& dateValue)
    {
        if (isDue(*loginManager->markedUser(), dateField, dateValue))
            (new T)->sync(loginManager, dateField, dateValue);
        else
            loginManager->onSyncReady();
    }

    /// Whether the back end's change, of which its date gives only the day, may have come after the
    /// device's last download of the list: its date falls on a later day than the user's marker of that
    /// name, or on the day of that download or later, or either cannot be read.
    static bool isDue(const User& user, const QString& dateField, const QString& dateValue);
};

} // namespace app

#pragma once

#include <utility>

namespace app {

class User;

/// Makes the stored patient the session user, and applies what follows from their settings. Defaults are
/// given in memory only.
class UserManager {
public:
    /// A new object at every call; a blank one with id 0 when nobody is stored. Throws SQLError.
    static void loadUser();
    /// Gives the user each objective that they have not set (0, or no number), from their unit.
    static void loadUnit();
    /// The lower and upper objectives as the settings show them and the correction of a dose works from:
    /// one that is not set is the unit's default, whichever record the session holds.
    static std::pair<double, double> objectivesOf(const User& user);
    /// Makes the user's date pattern the one of every screen.
    static void loadDateFormat();
};

} // namespace app

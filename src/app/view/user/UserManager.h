#pragma once

namespace app {

/// Makes the stored patient the session user, and applies what follows from their settings. Defaults are
/// given in memory only.
class UserManager {
public:
    /// A new object at every call; a blank one with id 0 when nobody is stored. Throws SQLError.
    static void loadUser();
    /// Gives a user without objectives those of their unit.
    static void loadUnit();
    /// Makes the user's date pattern the one of every screen.
    static void loadDateFormat();
};

} // namespace app

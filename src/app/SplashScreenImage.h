#pragma once

#include <QString>

namespace app {

class SplashScreenImage {
public:
    /// The name of the picture that is shown until the first login has completed; empty for none.
    static QString getImageClass(int densityClass);
};

} // namespace app

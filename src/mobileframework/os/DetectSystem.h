#pragma once

#include <QString>

namespace mobileframework {

/// Which system the application runs on, and under which name and version.
class DetectSystem {
public:
    static bool isAndroid();
    static bool isIOS();
    static bool isIPad();
    /// True on iOS with a screen of exactly 1136 by 640 pixels, either way up.
    static bool isIPhone5OrHigher();
    /// "iOS", or "Android" for every other system.
    static QString getOSType();
    static QString getApplicationName();
    static QString getApplicationVersion();
};

} // namespace mobileframework

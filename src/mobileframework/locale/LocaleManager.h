#pragma once

#include "framework/locale/ResourceManager.h"

namespace mobileframework {

/// The screen library's way to its texts and to the languages of the generic locale layer.
class LocaleManager {
public:
    static constexpr char MOBILEFRAMEWORK_RESOURCES[] = "mobileframework_resources";

    /// Also makes the library's bundle the text source, unless one is installed.
    static void addLanguage(const QString& code, const QString& description);
    static void setDefaultLanguage(const QString& code);
    static void changeLanguage(const QString& code);

    static framework::ResourceManager& getResource();
    /// The text of a key in the library's own bundle.
    static QString getText(const QString& key);
    /// The text of a key from the installed text source.
    static QString getExternalText(const QString& key);
};

} // namespace mobileframework

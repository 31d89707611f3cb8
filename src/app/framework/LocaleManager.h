#pragma once

#include "app/model/Const.h"
#include "framework/locale/ResourceManager.h"

namespace app {

/// The patient's language, which is kept in the parameter store; what touches that may throw SQLError.
/// Code and layouts alike get a text with qtTrId() and qsTrId().
class LocaleManager {
public:
    static constexpr const char* RESOURCES = Const::RESOURCES;

    /// The first one also makes the application's bundle the source of every keyed message.
    static void addLanguage(const QString& code, const QString& description);
    /// Offers the application's languages, in the order of the language screen.
    static void addLanguages();
    /// The application's language that a code names: one of its own, as "pt_BR", or a device's two letters,
    /// as "pt", which stand for the first of theirs in that order. Null for any other.
    static QString languageOf(const QString& code);

    /// Stores the language and applies it.
    static void changeLanguage(const QString& code);
    static void setDefaultLanguage(const QString& code) { changeLanguage(code); }
    /// Applies the stored language; false when there is none.
    static bool loadDefaultLanguage();
    /// The stored language, or "en_US".
    static QString getLanguage();

    static framework::ResourceManager& getResource();
};

} // namespace app

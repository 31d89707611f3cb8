#pragma once

#include "framework/locale/IGenericLocale.h"
#include "framework/locale/Language.h"
#include "framework/locale/ResourceManager.h"

#include <memory>

namespace framework {

/// The languages on offer, the current one, and the way to its texts. All of it lasts for the run.
class LocaleManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<framework::Language*> languages READ languages NOTIFY languagesChanged)
public:
    static constexpr char FRAMEWORK_RESOURCES[] = "framework_resources";

    using QObject::QObject;

    /// The object to bind to.
    static LocaleManager* instance();

    /// In the order in which they were added.
    static QList<Language*> languages();
    static void addLanguage(const QString& code, const QString& description, const QString& regionName = {});

    /// Changes to the stored language, or to the given one when none is stored.
    static void setDefaultLanguage(const QString& code);
    /// Makes the language the only locale of the chain, and stores it while persistable.
    static void changeLanguage(const QString& code);
    /// The current language; before there is one, the stored one or else "en_US".
    static QString getLanguage();
    /// Whether changeLanguage() stores the language in LocalData, as it does at first.
    static bool persistable();
    static void setPersistable(bool persistable);

    static ResourceManager& getResource();
    /// The installed text source, or none.
    static IGenericLocale* genericLocale();
    static void setGenericLocale(std::unique_ptr<IGenericLocale> genericLocale);
    /// The text source's text; null while none is installed.
    static QString getExternalText(const QString& key);

signals:
    void languagesChanged();

private:
    QList<Language*> m_languages;
    QString m_language;
    bool m_persistable = true;
    ResourceManager m_resource{this};
    std::unique_ptr<IGenericLocale> m_genericLocale;
};

} // namespace framework

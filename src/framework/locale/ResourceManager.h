#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

namespace framework {

/// The texts of all bundles (assets/locale/<code>/<bundle>.json), each read on first use.
/// LocaleManager::getResource() gives the run's instance.
class ResourceManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList localeChain READ localeChain WRITE setLocaleChain NOTIFY change)
public:
    static constexpr char DEFAULT_LOCALE[] = "en_US";

    using QObject::QObject;

    /// The text from the first locale of the chain that has the key; null when none has.
    QString getString(const QString& bundle, const QString& key) const;

    QStringList localeChain() const { return m_localeChain; }
    void setLocaleChain(const QStringList& localeChain);

signals:
    /// The locale chain has changed, and with it every text.
    void change();

private:
    using Texts = QHash<QString, QString>;

    const Texts& texts(const QString& locale, const QString& bundle) const;

    QStringList m_localeChain{DEFAULT_LOCALE};
    mutable QHash<std::pair<QString, QString>, Texts> m_bundles;
};

} // namespace framework

#include "framework/locale/ResourceManager.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace framework {

QString ResourceManager::getString(const QString& bundle, const QString& key) const
{
    for (const QString& locale : m_localeChain) {
        if (QString text = texts(locale, bundle).value(key); !text.isNull())
            return text;
    }
    return {};
}

void ResourceManager::setLocaleChain(const QStringList& localeChain)
{
    if (m_localeChain == localeChain)
        return;
    m_localeChain = localeChain;
    emit change();
}

const ResourceManager::Texts& ResourceManager::texts(const QString& locale, const QString& bundle) const
{
    if (const auto known = m_bundles.constFind({locale, bundle}); known != m_bundles.cend())
        return *known;

    Texts& texts = m_bundles[{locale, bundle}];
    QFile file(QString(":/assets/locale/%1/%2.json").arg(locale, bundle));
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        for (auto entry = object.begin(); entry != object.end(); ++entry)
            texts.insert(entry.key(), entry.value().toString());
    }
    return texts;
}

} // namespace framework

#include "framework/datamanager/local/LocalData.h"

#include "platform/Device.h"

#include <QDataStream>
#include <QSaveFile>
#include <QUrl>

#include <limits>
#include <optional>

namespace framework {

namespace {

constexpr auto STREAM_VERSION = QDataStream::Qt_6_4;

QString storePath(const QString& key)
{
    return platform::Device::current().storageFolder().filePath(QUrl::toPercentEncoding(key) + ".localdata");
}

std::optional<QVariant> readStore(const QString& key)
{
    QFile file(storePath(key));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream stream(&file);
    stream.setVersion(STREAM_VERSION);
    QVariant value;
    stream >> value;
    return stream.status() == QDataStream::Ok ? std::optional(value) : std::nullopt;
}

} // namespace

bool LocalData::existData(const QString& key)
{
    return readStore(key).has_value();
}

bool LocalData::setData(const QString& key, const QVariant& value)
{
    QSaveFile file(storePath(key));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    stream.setVersion(STREAM_VERSION);
    stream << value;
    return stream.status() == QDataStream::Ok && file.commit();
}

QVariant LocalData::getData(const QString& key, const QVariant& defaultValue)
{
    return readStore(key).value_or(defaultValue);
}

QString LocalData::getString(const QString& key, const QString& defaultValue)
{
    return getData(key, defaultValue).toString();
}

bool LocalData::getBoolean(const QString& key, bool defaultValue)
{
    return getData(key, defaultValue).toBool();
}

int LocalData::getInteger(const QString& key, int defaultValue)
{
    const double number = getData(key, defaultValue).toDouble();
    return qAbs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

} // namespace framework

#pragma once

#include <QVariant>

namespace framework {

/// Values that outlast the run, each in a file of its own in the storage folder. It needs no database.
class LocalData {
public:
    static bool existData(const QString& key);
    /// Writes at once. False when that fails, which leaves the earlier value.
    static bool setData(const QString& key, const QVariant& value);
    static QVariant getData(const QString& key, const QVariant& defaultValue = {});
    static QString getString(const QString& key, const QString& defaultValue = {});
    static bool getBoolean(const QString& key, bool defaultValue = false);
    /// A fraction is cut off, and a value that is no number gives 0.
    static int getInteger(const QString& key, int defaultValue = -1);
};

} // namespace framework

#pragma once

#include <QObject>
#include <QVariant>

namespace platform {

inline constexpr char BLUETOOTH_EXTENSION[] = "pt.varnholt.bluetooth";
inline constexpr char SLOT_SWITCHER_EXTENSION[] = "pt.varnholt.slotswitcher";

/// One user's line to a native extension: calls answer at once, what takes time is reported later.
class ExtensionContext : public QObject {
    Q_OBJECT
public:
    /// Runs a native function; the answer is invalid when it has none.
    virtual QVariant call(const QString& function, const QVariantList& arguments) = 0;

signals:
    /// A report of the native side. It never comes from within call().
    void status(const QString& code, const QString& level);
};

} // namespace platform

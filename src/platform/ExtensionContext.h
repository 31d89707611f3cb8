#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

namespace platform {

inline constexpr char BLUETOOTH_EXTENSION[] = "pt.varnholt.bluetooth";
inline constexpr char SLOT_SWITCHER_EXTENSION[] = "pt.varnholt.slotswitcher";

/// One user's line to a native extension: calls answer at once, what takes time is reported later.
class ExtensionContext : public QObject {
    Q_OBJECT
public:
    /// A new context of an extension that only Android has; none on other systems, or where it is missing.
    static std::unique_ptr<ExtensionContext> createOnAndroid(const QString& extension);

    /// Runs a native function; the answer is invalid when it has none.
    virtual QVariant call(const QString& function, const QVariantList& arguments) = 0;
    /// Runs a native function that answers yes or no. An answer that is no boolean counts as no.
    bool ask(const QString& function);

signals:
    /// A report of the native side. It never comes from within call().
    void status(const QString& code, const QString& level);
};

} // namespace platform

#pragma once

#include "app/model/Injection.h"
#include "app/view/insulin/InjectionSite.h"

#include <QtQml/qqmlregistration.h>

namespace app {

/// The base of the two rules that move an insulin's site on. Each manager has its own copy of the one
/// Injection row, and saves only its own insulin's fields. The row never leaves the device.
///
/// A failed save is shown, and the copy keeps the new site. A failed read throws SQLError.
class InjectionManager : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(app::Injection* injection READ injection NOTIFY injectionChanged)
public:
    using QObject::QObject;

    /// Reads the row, or makes a new one; a site of 0 becomes 1. An override then applies its rule.
    virtual void loadInjection();
    /// None until it is loaded; the operations below need it.
    Injection* injection() const { return m_injection.get(); }

    virtual InjectionSite site() const = 0;
    /// Moves the site on by one, and saves it.
    void changeSite();

signals:
    void injectionChanged();

protected:
    virtual void setSite(int number) = 0;
    /// Copies the other insulin's fields from the row as the table holds it.
    virtual void keepOtherInsulin(const Injection& stored) = 0;
    void save();

private:
    std::shared_ptr<Injection> m_injection;
};

} // namespace app

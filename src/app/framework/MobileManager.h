#pragma once

#include "sqlite/managers/MobileManager.h"

#include <QtQml/qqmlregistration.h>

namespace app {

/// The base of the application's list managers: a failed read is shown, and the list stays as it was.
class MobileManager : public sqlite::MobileManager {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using sqlite::MobileManager::MobileManager;

protected:
    /// These leave the manager waiting, so that a later refresh() is heard.
    void onGetEntitiesError(const sqlite::EntitiesEvent& event) override;
    void onGetDynamicEntitiesError(const sqlite::StatementEvent& event) override;
};

} // namespace app

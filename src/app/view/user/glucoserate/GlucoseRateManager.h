#pragma once

#include "app/framework/MobileManager.h"

namespace app {

/// The run's list of glucose bands, which give the readings their colours. An empty table is filled with four
/// bands in the patient's unit.
class GlucoseRateManager : public app::MobileManager {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using MobileManager::MobileManager;

    /// Starts to read the bands at the first call, and at the first after dispose(). The object is always the
    /// same, so a screen may stay bound to it.
    static GlucoseRateManager* getInstance();
    /// Drops the list.
    static void dispose();

    /// The 24-bit colour of the first band that holds the value.
    static std::optional<int> getColor(double value);

protected:
    void onGetEntitiesCompleted(const sqlite::EntitiesEvent& event) override;

private:
    void addDefaultBands();

    bool m_isReadStarted = false;
};

} // namespace app

#pragma once

#include "app/framework/MainView.h"

namespace app {

/// The tiles by which the patient looks after the local data. Each starts its operation at once, and the
/// operation reports for itself.
class DatabaseMaintenanceView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    /// Also while the SIM slot is being switched, when no wait popup keeps taps off the tiles yet.
    Q_PROPERTY(bool synchronising READ isSynchronising NOTIFY synchronisingChanged)
public:
    explicit DatabaseMaintenanceView(QQuickItem* parent = nullptr);

    Q_INVOKABLE void backup();
    Q_INVOKABLE void restore();
    Q_INVOKABLE void synchronize();
    Q_INVOKABLE void exportCSV();
    Q_INVOKABLE void importMeterFile();

signals:
    void synchronisingChanged();

private:
    static bool isSynchronising();
};

} // namespace app

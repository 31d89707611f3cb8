#pragma once

#include "app/framework/MobileManager.h"

#include <QDate>

namespace app {

class Glucose;

/// The queries of the glucose readings. Whoever needs one makes their own.
class GlucoseManager : public app::MobileManager {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using MobileManager::MobileManager;

    /// Reads the readings of those days, both included, in the background into entities(), newest first.
    void loadByDates(QDate start, QDate end);
    /// Makes entity() the latest reading that is at most ten minutes old or of a later time of today, unless
    /// a meal was recorded with it (it holds carbohydrates); otherwise a new one without a value. Throws
    /// SQLError.
    void loadFromLast10Minutes();
    /// The reading that loadFromLast10Minutes() would take now, or none. Throws SQLError.
    static std::shared_ptr<Glucose> findFromLast10Minutes();
    /// Whether the signed-in patient's readings have come to this device with a full synchronisation. Until
    /// then an empty diary says nothing of the patient's history.
    static bool isSynchronised();
    static void noteSynchronised();

signals:
    /// From within loadByDates().
    void queryStarted();
    /// The last list asked for has come, or its error is shown.
    void queryFinished();

protected:
    void onGetEntitiesCompleted(const sqlite::EntitiesEvent& event) override;
    void onGetEntitiesError(const sqlite::EntitiesEvent& event) override;
};

} // namespace app

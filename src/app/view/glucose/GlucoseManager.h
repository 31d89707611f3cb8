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
    /// Makes entity() findFromLast10Minutes(), or a new reading without a value. Throws SQLError.
    void loadFromLast10Minutes();
    /// The latest reading of the ten minutes up to now, whatever it holds, or none. Throws SQLError.
    static std::shared_ptr<Glucose> latestOfLast10Minutes();
    /// The latest reading of the ten minutes up to now, unless a meal or insulin was recorded with it (it
    /// holds carbohydrates or units): the glucose that a dose may be worked out from. Throws SQLError.
    static std::shared_ptr<Glucose> findFromLast10Minutes();
    /// Whether it was taken in the ten minutes up to now. Ages are counted in real time, with the zone's
    /// rules, and a reading dated later than now is none of them.
    static bool isOfLast10Minutes(const Glucose& reading);
    /// Whether it is dated after the minute of now.
    static bool isLaterThanNow(const Glucose& reading);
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

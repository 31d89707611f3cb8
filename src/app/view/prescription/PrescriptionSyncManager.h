#pragma once

#include "app/framework/SyncManager.h"

namespace app {

/// Replaces the four local tables of prescriptions with the patient's active ones. Each kind is stored whole
/// or not at all, and the date marker only when all four were.
class PrescriptionSyncManager : public SyncManager {
    Q_OBJECT
public:
    /// The situation of a prescription that is in force, as SQL.
    static constexpr char ACTIVE[] = "'A'";
    /// The back end's tables.
    static constexpr char PRESCRIPTION_PILL[] = "prescriptionpill";
    static constexpr char PRESCRIPTION_FINGERPRICKING[] = "prescriptionfingerpricking";
    static constexpr char PRESCRIPTION_BASALINSULIN[] = "prescriptionbasalinsulin";
    static constexpr char PRESCRIPTION_BOLUSINSULIN[] = "prescriptionbolusinsulin";

protected:
    QStringList queries() const override;
    QString store(int query, const framework::Rows& rows) override;
};

} // namespace app

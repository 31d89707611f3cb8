/*
 * Builds the download queries and stores their rows, both from one table of four entries. The
 * number given to store() is an index into that table, so queries() must keep its order.
 */
#include "app/view/prescription/PrescriptionSyncManager.h"

#include "app/model/PrescriptionBasalInsulin.h"
#include "app/model/PrescriptionBolusInsulin.h"
#include "app/model/PrescriptionFingerPricking.h"
#include "app/model/PrescriptionPill.h"
#include "framework/security/SessionManager.h"

namespace app {
namespace {

struct Download {
    const char* table;
    // A function pointer lets the table be constexpr, and the entity type is fetched only when
    // rows are stored.
    const framework::EntityType& (*type)();
};

constexpr Download DOWNLOADS[] = {
    {PrescriptionSyncManager::PRESCRIPTION_PILL, PrescriptionPill::staticType},
    {PrescriptionSyncManager::PRESCRIPTION_FINGERPRICKING, PrescriptionFingerPricking::staticType},
    {PrescriptionSyncManager::PRESCRIPTION_BASALINSULIN, PrescriptionBasalInsulin::staticType},
    {PrescriptionSyncManager::PRESCRIPTION_BOLUSINSULIN, PrescriptionBolusInsulin::staticType},
};

} // namespace

QStringList PrescriptionSyncManager::queries() const
{
    const QString userId = QString::number(framework::SessionManager::userId());
    QStringList texts;
    // ACTIVE brings its own quotes. For user 7 the first text is: * from prescriptionpill where
    // userid = 7 and situation = 'A'.
    for (const Download& download : DOWNLOADS)
        texts.append(
            QString("* from %1 where userid = %2 and situation = %3").arg(download.table, userId, ACTIVE));
    return texts;
}

QString PrescriptionSyncManager::store(int query, const framework::Rows& rows)
{
    return replaceTable(DOWNLOADS[query].type(), rows);
}

} // namespace app

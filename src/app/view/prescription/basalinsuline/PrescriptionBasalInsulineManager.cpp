/*
 * Names the table and its columns for the base class, pairing each dose with its time.
 */
#include "app/view/prescription/basalinsuline/PrescriptionBasalInsulineManager.h"

namespace app {

PrescriptionBasalInsulineManager::PrescriptionBasalInsulineManager(QObject* parent)
    : PrescriptionManager("prescriptionbasalinsulin",
                          {{"notes"}, {"insulinname"}, {"dose", Paired}, {"insulintime", Paired}}, parent)
{
}

} // namespace app

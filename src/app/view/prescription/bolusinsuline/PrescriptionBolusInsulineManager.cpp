/*
 * Names the table and its columns for the base class. The four paired columns are read by place:
 * the second insulintime goes with the second correctionfactor, even where an earlier value is
 * null.
 */
#include "app/view/prescription/bolusinsuline/PrescriptionBolusInsulineManager.h"

namespace app {

PrescriptionBolusInsulineManager::PrescriptionBolusInsulineManager(QObject* parent)
    : PrescriptionManager("prescriptionbolusinsulin",
                          {{"notes"},
                           {"insulinname"},
                           {"scale"},
                           {"insulintime", Paired},
                           {"insulinactiontime", Paired},
                           {"correctionfactor", Paired},
                           {"carbohydratesxinsulin", Paired}},
                          parent)
{
}

} // namespace app

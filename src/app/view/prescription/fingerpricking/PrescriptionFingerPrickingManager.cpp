/*
 * Names the table and its columns for the base class; the two joined lists of times may differ in
 * length.
 */
#include "app/view/prescription/fingerpricking/PrescriptionFingerPrickingManager.h"

namespace app {

PrescriptionFingerPrickingManager::PrescriptionFingerPrickingManager(QObject* parent)
    : PrescriptionManager(
        "prescriptionfingerpricking",
        {{"notes"}, {"executiontimebeforemeal", Joined}, {"executiontimeaftermeal", Joined}}, parent)
{
}

} // namespace app

/*
 * Names the table and its columns for the base class. Notes are joined here, so rows that differ
 * only in them stay one prescription, while a different presentation separates two without being
 * shown.
 */
#include "app/view/prescription/pill/PrescriptionPillManager.h"

namespace app {

PrescriptionPillManager::PrescriptionPillManager(QObject* parent)
    : PrescriptionManager("prescriptionpill",
                          {{"notes", Joined},
                           {"labname"},
                           {"description"},
                           {"presentation", Hidden},
                           {"activeprinciple"},
                           {"quantity"},
                           {"unitname"},
                           {"medicinetime", Joined}},
                          parent)
{
}

} // namespace app

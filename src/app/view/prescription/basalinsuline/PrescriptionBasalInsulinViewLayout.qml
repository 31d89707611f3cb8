import QtQuick
import Halvena.App

PrescriptionBasalInsulinView {
    id: view

    heading: qsTrId("prescriptionbasalinsulinview.title")

    PrescriptionList {
        manager: view.prescriptionBasalInsulinManager
        delegate: PrescriptionBasalInsulinItemRenderer {}
    }
}

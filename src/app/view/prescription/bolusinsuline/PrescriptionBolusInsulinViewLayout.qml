import QtQuick
import Halvena.App

PrescriptionBolusInsulinView {
    id: view

    heading: qsTrId("prescriptionbolusinsulinview.title")

    PrescriptionList {
        manager: view.prescriptionBolusInsulinManager
        delegate: PrescriptionBolusInsulinItemRenderer {}
    }
}

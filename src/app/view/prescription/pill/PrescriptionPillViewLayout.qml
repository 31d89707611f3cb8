import QtQuick
import Halvena.App

PrescriptionPillView {
    id: view

    heading: qsTrId("prescriptionpillview.title")

    PrescriptionList {
        manager: view.prescriptionPillManager
        delegate: PrescriptionPillItemRenderer {}
    }
}

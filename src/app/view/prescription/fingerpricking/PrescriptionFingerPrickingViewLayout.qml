import QtQuick
import Halvena.App

PrescriptionFingerPrickingView {
    id: view

    heading: qsTrId("prescriptionfingerprickingview.title")

    PrescriptionList {
        manager: view.prescriptionFingerPrinckingManager
        delegate: PrescriptionFingerPrickingItemRenderer {}
    }
}

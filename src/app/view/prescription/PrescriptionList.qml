import QtQuick
import Halvena.Controls
import Halvena.App

// The body of the four lists of prescriptions.
ContentColumn {
    id: body

    required property PrescriptionManager manager
    // A PrescriptionItemRenderer.
    property alias delegate: list.delegate

    List {
        id: list
        objectName: "lstPrescriptions"
        visible: body.manager.loaded
        model: body.manager.prescriptions
        emptyText: qsTrId("prescriptionlist.empty")
        showsSelection: false
    }
}

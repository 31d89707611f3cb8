import QtQuick
import Halvena.Controls
import Halvena.App

PrescriptionView {
    id: view

    heading: qsTrId("menu.prescription")

    // Not at the foot, where the second half of a double tap would send the next screen's answers.
    Button {
        id: alerts

        readonly property int total: UnansweredAlertManager.totalUnansweredAlerts

        objectName: "unansweredAlerts"
        anchors { left: kinds.left; right: kinds.right; top: parent.top; topMargin: Theme.space }
        kind: total > 0 ? Button.Primary : Button.Secondary
        picture: "prescription/alert"
        text: qsTrId("prescriptionview.alerts").arg(total)
        onClicked: view.openUnansweredAlerts()
    }

    IconMenu {
        id: kinds
        anchors.top: alerts.bottom
        menu: view
        // The delegate reaches the ids around it, which this linter does not follow into a delegate.
        delegate: PrescriptionKindItemRenderer { menu: view } // qmllint disable unqualified
    }
}

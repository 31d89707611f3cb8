import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

InsulineRateEditView {
    id: view

    heading: qsTrId("insulinerateeditview.title")

    BandForm {
        editor: view
        outcomeLabel: qsTrId("insulinerateeditview.dose")
        outcomeControls: [
            NumberInput {
                objectName: "units"
                maxChars: 5
                widthLowRes: 104
                number: view.outcome
                onNumberKeyPadChanged: view.outcome = number
            },
            Label {
                text: qsTrId("insulinerateeditview.units")
                color: Theme.textSecondary
                Layout.fillWidth: true
            }
        ]
    }
}

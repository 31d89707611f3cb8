import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

UnansweredAlertView {
    id: view

    heading: qsTrId("unansweredalertview.title")
    busy: UnansweredAlertManager.sending

    ContentColumn {
        spacing: Theme.spaceSmall

        List {
            objectName: "lstAlerts"
            model: UnansweredAlertManager.entities
            delegate: UnansweredAlertItemRenderer {}
            emptyText: qsTrId("unansweredalertview.empty")
            showsSelection: false
            enabled: !UnansweredAlertManager.sending
        }

        // The second button never comes where the first one is, or a double tap would pass for both.
        GridLayout {
            columns: view.isPortrait ? 1 : 2
            columnSpacing: Theme.spaceSmall
            rowSpacing: Theme.spaceSmall

            Label {
                visible: view.firstConfirmationDone
                text: qsTrId("unansweredalertview.check")
                color: Theme.warning
                backgroundColor: Theme.warningSoft
                padding: Theme.spaceSmall
                font.pixelSize: Theme.fontSecondary
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.AlertMessage
                Layout.fillWidth: true
                Layout.columnSpan: view.isPortrait ? 1 : 2
            }
            Item {
                visible: !view.isPortrait && !view.firstConfirmationDone
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            Button {
                objectName: "confirm"
                visible: view.firstConfirmationDone
                enabled: !UnansweredAlertManager.sending
                picture: "ok"
                text: qsTrId("unansweredalertview.confirm")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: view.confirm()
            }
            Button {
                objectName: "send"
                enabled: !UnansweredAlertManager.sending && !view.firstConfirmationDone
                         && UnansweredAlertManager.totalUnansweredAlerts > 0
                kind: UnansweredAlertManager.totalUnansweredAlerts > 0 ? Button.Primary : Button.Secondary
                text: qsTrId("unansweredalertview.send")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: view.send()
            }
        }
    }
}

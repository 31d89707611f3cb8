import QtQuick
import QtQuick.Layouts
import Halvena.Controls

WaitView {
    id: popup

    preferredWidth: Theme.dp(288)
    padding: Theme.spaceLarge

    RowLayout {
        spacing: Theme.space

        BusyIndicator {}
        Label {
            objectName: "lblMessage"
            text: popup.text
            Layout.fillWidth: true
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

RightPanel {
    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceLarge
        spacing: Theme.space

        Picture {
            name: "logo"
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            text: qsTrId("rightpanel.hint")
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }
}

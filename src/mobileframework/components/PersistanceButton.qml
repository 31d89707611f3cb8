import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// The bar at the foot of an edit screen, with the buttons "save" and "cancel".
Rectangle {
    id: bar

    property alias saveText: saveButton.text
    property alias savePicture: saveButton.picture
    property alias saveEnabled: saveButton.enabled
    property alias cancelText: cancelButton.text
    property alias cancelPicture: cancelButton.picture

    signal save
    signal cancel

    implicitWidth: row.implicitWidth + 2 * Theme.space
    implicitHeight: row.implicitHeight + 2 * Theme.spaceSmall
    color: Theme.surface

    // What lies beneath the bar must not take its taps.
    MouseArea { anchors.fill: parent }

    Rectangle {
        width: parent.width
        height: Theme.hairline
        color: Theme.divider
    }

    RowLayout {
        id: row
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.space, Theme.contentWidth)
        spacing: Theme.spaceSmall

        Button {
            id: saveButton
            objectName: "save"
            picture: "ok"
            text: qsTrId("save")
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.dp(140)
            onClicked: bar.save()
        }
        Button {
            id: cancelButton
            objectName: "cancel"
            kind: Button.Secondary
            picture: "cancel"
            text: qsTrId("cancel")
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.dp(140)
            onClicked: bar.cancel()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvena.Controls

// One colour of the palette. The selected one has a ring and a tick, for those who tell colours apart poorly.
T.ItemDelegate {
    id: swatch

    required property ColorListPicker owner
    required property var modelData

    objectName: modelData.color
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.dp(60)
    padding: Theme.spaceTiny
    highlighted: owner?.selectedColor === modelData.value
    focusPolicy: Qt.TabFocus
    Layout.fillWidth: true
    Layout.fillHeight: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: modelData.name
    Accessible.checked: highlighted
    onClicked: owner.selectedColor = modelData.value

    background: Rectangle {
        radius: Theme.radius
        color: "transparent"
        border.color: swatch.highlighted ? Theme.text : Theme.outline
        border.width: swatch.highlighted || swatch.visualFocus ? Theme.stroke : 0
    }

    contentItem: Label {
        objectName: "lblData"
        backgroundColor: swatch.modelData.color
        Accessible.ignored: true

        Picture {
            anchors.centerIn: parent
            visible: swatch.highlighted
            name: "ok"
            color: Theme.textOnAccent
        }
    }
}
